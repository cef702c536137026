// Makes every scene node: by type number, by the name of a NODES
// descriptor, by name with a required type, or from an inline descriptor.
// A wrong name, descriptor or type is logged and answered with a plain node
// (or an unloaded node of the required type), never with nothing.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/tern_node.h"

namespace tern_engine {

namespace Lua {
class StackValue;
}
class ImageNode;
class CounterNode;
class ParticleSystemNode;
class TextNode;

typedef std::function<NodePtr()> NodeCreator;

class NodeFactory {
public:
    static NodeFactory& Instance();

    // False, keeping the first creator, when the type is taken.
    bool Register(int type, NodeCreator creator);
    // Empty (after a Critical line) for an unregistered type.
    NodePtr Create(int type);
    // Create, or a plain node when the type is unregistered.
    NodePtr CreateByType(int type);
    NodePtr CreatePlainNode();
    // The NODES entry of that name, made by its "type" and loaded.
    NodePtr CreateNode(const std::string& name);
    // A node of exactly that type, loaded only when the descriptor has that type.
    NodePtr CreateNodeOfType(int type, const std::string& name);
    NodePtr LoadNode(const Lua::StackValue& descriptor);

private:
    NodeFactory();
    NodeFactory(const NodeFactory&) = delete;
    NodeFactory& operator=(const NodeFactory&) = delete;

    std::unordered_map<int, NodeCreator> creators_;
};

// Typed look-ups: always a node of that class, loaded when the descriptor fits.
std::shared_ptr<ImageNode> CreateImageNode(const std::string& name);
std::shared_ptr<CounterNode> GetCounterNode(const std::string& name);
std::shared_ptr<ParticleSystemNode> GetParticleSystemNode(const std::string& name);
std::shared_ptr<TextNode> CreateTextNode(const std::string& name);

}  // namespace tern_engine
