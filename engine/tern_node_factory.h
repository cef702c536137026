// Makes every scene node: by type number, by the name of a NODES
// descriptor, by name with a required type, or from an inline descriptor.
// A wrong name, descriptor or type is logged and answered with a plain node
// (or an unloaded node of the required type), never with nothing.
//
// Nodes made by name are made by the hundred (the board's chips and their
// flights), so a tree of plain and image nodes loaded from a name is kept
// and later made by copying it (Node::CopyAsLoaded): same nodes, same random
// draws, without the Lua reads. The kept trees go when a script runs or the
// resources change, since either may change what a load would give.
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
    // Drops the kept trees (and the textures they hold).
    void ForgetLoadedNodes();

private:
    NodeFactory();
    NodeFactory(const NodeFactory&) = delete;
    NodeFactory& operator=(const NodeFactory&) = delete;

    // The kept copy of NODES[name] when it may be copied, else empty.
    NodePtr KeptNode(const std::string& name);
    void Keep(const std::string& name, const NodePtr& loaded);

    std::unordered_map<int, NodeCreator> creators_;
    std::unordered_map<std::string, NodePtr> kept_;
    unsigned long kept_scripts_ = 0, kept_resources_ = 0;
};

// Typed look-ups: always a node of that class, loaded when the descriptor fits.
std::shared_ptr<ImageNode> CreateImageNode(const std::string& name);
std::shared_ptr<CounterNode> GetCounterNode(const std::string& name);
std::shared_ptr<ParticleSystemNode> GetParticleSystemNode(const std::string& name);
std::shared_ptr<TextNode> CreateTextNode(const std::string& name);

}  // namespace tern_engine
