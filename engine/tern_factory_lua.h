// A registry from a type name to a creator, for products described by Lua
// tables: the table's "type" picks the creator, and the new product reads
// the rest of the table itself through its Load. One instance per product
// base (emitters, affectors), made on first use.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/tern_lua.h"

namespace tern_engine {

// Logs the Error line of an unknown type name.
void LogUnknownProductType(const std::string& name);

template <class T>
class Factory {
public:
    typedef std::function<std::shared_ptr<T>()> Creator;

    static Factory& Instance() {
        static Factory factory;
        return factory;
    }

    // The creator slot of that name, empty when the name is new; assigning
    // to it registers (or replaces) the creator.
    Creator& Register(const std::string& name) { return creators_[name]; }

    // A new product of that type; empty, after an Error line, for a name
    // without a creator.
    std::shared_ptr<T> Create(const std::string& name) const {
        auto it = creators_.find(name);
        if (it == creators_.end() || !it->second) {
            LogUnknownProductType(name);
            return std::shared_ptr<T>();
        }
        return it->second();
    }

    // The product named by the table's "type", loaded from the whole table;
    // empty for an unknown type. Shape errors of the table raise Lua::Error.
    std::shared_ptr<T> Create(const Lua::StackValue& descriptor) const {
        std::shared_ptr<T> product = Create(descriptor["type"].ToString());
        if (product) product->Load(descriptor);
        return product;
    }

private:
    Factory() = default;
    Factory(const Factory&) = delete;
    Factory& operator=(const Factory&) = delete;

    std::unordered_map<std::string, Creator> creators_;
};

}  // namespace tern_engine
