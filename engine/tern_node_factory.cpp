/*
 * Turns NODES descriptors into node trees. A request by name first looks for a kept tree and hands
 * out a copy; failing that, it reads the Lua table, makes the node by its type number, loads it
 * and offers the result to the cache. The cache belongs to one pair of script and resource
 * generations, recorded when a look-up finds them changed. Inline descriptors have no name and
 * bypass the cache. The typed look-ups at the end rest on the types the constructor registers.
 */
#include "engine/tern_node_factory.h"

#include <typeinfo>

#include "engine/tern_counter.h"
#include "engine/tern_fx.h"
#include "engine/tern_image_node.h"
#include "engine/tern_lightning_node.h"
#include "engine/tern_mesh_node.h"
#include "engine/tern_particle_node.h"
#include "engine/tern_text_node.h"
#include "engine/tern_log.h"
#include "engine/tern_lua.h"
#include "engine/tern_resource_manager.h"

namespace tern_engine {

namespace {
const char* const kSource = "tern_node_factory";

template <class T>
NodePtr Make() {
    return std::make_shared<T>();
}

// Plain and image nodes only: their loads read data and load textures,
// nothing else, so a copy is the same node. Classes derived from them may
// read more, so the class must be exactly one of the two.
bool CopiesAsLoaded(const Node& node) {
    // On a polymorphic object typeid gives the run-time class. GetType() would not do, since a
    // derived class may inherit its number unchanged.
    const std::type_info& kind = typeid(node);
    if (kind != typeid(Node) && kind != typeid(ImageNode)) return false;
    if (node.GetFX() && !node.GetFX()->CanLoadAgain()) return false;
    // One unfit descendant rules out the whole tree: an image node with a text node below it is
    // read from Lua at each request.
    for (int i = 0; i < node.GetChildCount(); ++i) {
        if (!CopiesAsLoaded(*node.GetChild(i))) return false;
    }
    return true;
}
}  // namespace

NodeFactory& NodeFactory::Instance() {
    static NodeFactory factory;
    return factory;
}

// The 100 is a starting bucket count, not entries: the map begins empty. These types are taken
// before a caller can reach Register, so a later Register(1, ...) returns false.
NodeFactory::NodeFactory() : creators_(100) {
    Register(kPlainNodeType, Make<Node>);
    Register(kImageNodeType, Make<ImageNode>);
    Register(kCounterNodeType, Make<CounterNode>);
    Register(kParticleSystemNodeType, CreateParticleSystemNode);
    Register(kTextNodeType, Make<TextNode>);
    Register(kDistortionMeshNodeType, CreateDistortionMeshNode);
    Register(kLightningNodeType, CreateLightningNode);
}

bool NodeFactory::Register(int type, NodeCreator creator) {
    return creators_.emplace(type, std::move(creator)).second;
}

NodePtr NodeFactory::Create(int type) {
    auto it = creators_.find(type);
    if (it == creators_.end()) {
        LogFormat(LOG_CRITICAL, kSource, __LINE__, boost::format("node with id %1% not registered in factory") % type);
        return NodePtr();
    }
    return it->second();
}

NodePtr NodeFactory::CreateByType(int type) {
    NodePtr node = Create(type);
    return node ? node : CreatePlainNode();
}

NodePtr NodeFactory::CreatePlainNode() { return std::make_shared<Node>(); }

void NodeFactory::ForgetLoadedNodes() { kept_.clear(); }

NodePtr NodeFactory::KeptNode(const std::string& name) {
    // Runs before the load, since Keep compares against the generations recorded here. If a load
    // moves the resource generation from 9 to 10, Keep declines; the next request finds 9 against
    // 10, clears and records 10, and its own load can then be kept.
    if (kept_scripts_ != Lua::ScriptGeneration() || kept_resources_ != ResourceGeneration()) {
        kept_.clear();
        kept_scripts_ = Lua::ScriptGeneration();
        kept_resources_ = ResourceGeneration();
        return nullptr;
    }
    auto it = kept_.find(name);
    return it == kept_.end() ? nullptr : it->second;
}

void NodeFactory::Keep(const std::string& name, const NodePtr& loaded) {
    // Loading may have created resources; what was read before is kept only
    // when nothing changed while the tree loaded.
    if (kept_scripts_ != Lua::ScriptGeneration() || kept_resources_ != ResourceGeneration()) return;
    // A clone is kept, not the loaded tree itself: the caller owns that one and may move it or
    // change its children.
    if (CopiesAsLoaded(*loaded)) kept_.emplace(name, loaded->CloneTree(true));
}

NodePtr NodeFactory::CreateNode(const std::string& name) {
    if (NodePtr kept = KeptNode(name)) return kept->CopyAsLoaded();
    Lua::StackValue d = Lua::GetEngineState()->GetGlobal("NODES")[name];
    if (!d.IsTable()) {
        LogFormat(LOG_ERROR, kSource, __LINE__, boost::format("node [%1%] not found") % name);
        return CreatePlainNode();
    }
    const int type = d["type"].ToInt();
    // For an unregistered type, say 55, this is a plain node. It still takes the common keys and
    // children below, but its GetType() is 0, not 55, so it is not kept.
    NodePtr node = CreateByType(type);
    // A Lua::Error raised here passes to the caller before Keep is reached, so a half-loaded tree
    // never enters the cache.
    node->Load(d);
    if (node->GetType() == type) Keep(name, node);  // else the log line comes each time
    return node;
}

NodePtr NodeFactory::CreateNodeOfType(int type, const std::string& name) {
    NodePtr kept = KeptNode(name);
    // A kept tree of another type falls through to the slow path. An image (1) requested as type 3
    // yields a new, unloaded type 3 node and the mismatch line in the log.
    if (kept && kept->GetType() == type) return kept->CopyAsLoaded();
    // Made before the descriptor is looked at, so that both error returns below have a node of the
    // required type to give.
    NodePtr node = CreateByType(type);
    Lua::StackValue d = Lua::GetEngineState()->GetGlobal("NODES")[name];
    if (!d.IsTable()) {
        LogFormat(LOG_ERROR, kSource, __LINE__, boost::format("node [%1%] not found") % name);
        return node;
    }
    const int described = d["type"].ToInt();
    if (described != type) {
        LogFormat(LOG_ERROR, kSource, __LINE__,
                  boost::format("node [%1%] has type %2%, required type %3%") % name % described % type);
        return node;
    }
    node->Load(d);
    Keep(name, node);
    return node;
}

NodePtr NodeFactory::LoadNode(const Lua::StackValue& d) {
    if (!d.IsTable()) {
        Log(LOG_ERROR, kSource, __LINE__, "NodeFactory::LoadNode : wrong node descriptor");
        return CreatePlainNode();
    }
    NodePtr node = CreateByType(d["type"].ToInt());
    node->Load(d);
    return node;
}

// Types 1 and 2 are registered by the factory itself and cannot be
// replaced, so the node made for them is always of that class.
std::shared_ptr<ImageNode> CreateImageNode(const std::string& name) {
    return std::static_pointer_cast<ImageNode>(NodeFactory::Instance().CreateNodeOfType(kImageNodeType, name));
}

std::shared_ptr<CounterNode> GetCounterNode(const std::string& name) {
    return std::static_pointer_cast<CounterNode>(NodeFactory::Instance().CreateNodeOfType(kCounterNodeType, name));
}

std::shared_ptr<ParticleSystemNode> GetParticleSystemNode(const std::string& name) {
    // The cast is unchecked. It holds because type 3, like type 4 below, is also taken by the
    // factory's constructor.
    return std::static_pointer_cast<ParticleSystemNode>(
        NodeFactory::Instance().CreateNodeOfType(kParticleSystemNodeType, name));
}

std::shared_ptr<TextNode> CreateTextNode(const std::string& name) {
    return std::static_pointer_cast<TextNode>(NodeFactory::Instance().CreateNodeOfType(kTextNodeType, name));
}

}  // namespace tern_engine
