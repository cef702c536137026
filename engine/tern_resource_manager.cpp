#include "engine/tern_resource_manager.h"

#include <algorithm>
#include <unordered_map>
#include <vector>

#include "engine/tern_log.h"
#include "engine/tern_time_budget.h"

namespace tern_engine {

const char* const kEngineGroup = "engine_group";
const char* const kDefaultGroup = "default_group";

namespace {

struct Registry {
    std::unordered_map<std::string, ResourceCreator> types;
    std::unordered_map<std::string, ResourceRef> resources;
};

// Made on first use, so that resources may be created from any static
// initialiser and outlive none of the maps.
Registry& Resources() {
    static Registry registry;
    return registry;
}

unsigned long g_generation = 0;

// A group's resources still to load, by group, for loads spread over calls.
std::unordered_map<std::string, std::vector<ResourceRef>>& GroupLoadsUnderWay() {
    static std::unordered_map<std::string, std::vector<ResourceRef>> loads;
    return loads;
}

// An explicit group load is the moment to try a failed file again.
void LoadAnew(Resource* res) {
    res->ForgetFailedLoad();
    res->Load();
}

}  // namespace

Resource::Resource(const std::string& name, const std::string& group) : name_(name), group_(group) {}

bool Resource::Load() {
    if (loaded_) return true;
    if (load_failed_) return false;
    loaded_ = LoadData();
    load_failed_ = !loaded_;
    return loaded_;
}

void Resource::Unload() {
    if (!loaded_) return;
    UnloadData();
    loaded_ = false;
}

void Resource::Reload() {
    if (!loaded_) return;
    Unload();
    Load();
}

ResourceRef::ResourceRef(Resource* resource) : resource_(resource) {
    if (resource_) ++resource_->ref_count_;
}

ResourceRef::ResourceRef(const ResourceRef& other) : ResourceRef(other.resource_) {}

ResourceRef& ResourceRef::operator=(const ResourceRef& other) {
    // The new one first, so that assigning a handle to itself keeps it alive.
    Resource* incoming = other.resource_;
    if (incoming) ++incoming->ref_count_;
    Release();
    resource_ = incoming;
    return *this;
}

void ResourceRef::Release() {
    Resource* r = resource_;
    resource_ = nullptr;
    if (r && --r->ref_count_ == 0) delete r;
}

void RegisterResourceType(const std::string& type, ResourceCreator creator) {
    if (!Resources().types.emplace(type, std::move(creator)).second) {
        LogFormat(LOG_ERROR, "tern_resource_manager", __LINE__,
                  boost::format("resource type already registered : %1%") % type);
    }
}

unsigned long ResourceGeneration() { return g_generation; }

ResourceRef CreateResource(const std::string& type, const std::string& name, const std::string& group) {
    ++g_generation;
    Registry& r = Resources();
    if (r.resources.count(name)) {
        LogFormat(LOG_ERROR, "tern_resource_manager", __LINE__,
                  boost::format("can't create resouce. already exist : %1%") % name);
        return ResourceRef();
    }
    auto type_it = r.types.find(type);
    if (type_it == r.types.end()) {
        LogFormat(LOG_ERROR, "tern_resource_manager", __LINE__,
                  boost::format("can't create resouce. unkonwn type : %1%") % type);
        return ResourceRef();
    }
    ResourceRef ref(type_it->second(name, group));
    if (ref) r.resources.emplace(name, ref);
    return ref;
}

bool HasResource(const std::string& name) { return Resources().resources.count(name) != 0; }

ResourceRef GetResource(const std::string& name) {
    Registry& r = Resources();
    auto it = r.resources.find(name);
    if (it == r.resources.end()) {
        LogFormat(LOG_ERROR, "tern_resource_manager", __LINE__, boost::format("can't find resouce : %1%") % name);
        return ResourceRef();
    }
    return it->second;
}

void ForEachResource(const std::function<void(const ResourceRef&)>& visit) {
    for (const auto& entry : Resources().resources) visit(entry.second);
}

void LoadResourceGroup(const std::string& group) {
    ++g_generation;
    for (auto& entry : Resources().resources) {
        Resource* res = entry.second.Get();
        if (res->GetGroup() == group) LoadAnew(res);
    }
}

bool LoadResourceGroupWithin(const std::string& group, double ms) {
    auto& loads = GroupLoadsUnderWay();
    auto under_way = loads.find(group);
    // Each call loads, as a whole group load does: caches of what loading
    // gave start again after every one.
    ++g_generation;
    if (under_way == loads.end()) {
        std::vector<ResourceRef> left;
        for (auto& entry : Resources().resources) {
            if (entry.second->GetGroup() == group) left.push_back(entry.second);
        }
        // Loaded from the back: in the registry's order, as a whole load.
        std::reverse(left.begin(), left.end());
        under_way = loads.emplace(group, std::move(left)).first;
    }
    std::vector<ResourceRef>& left = under_way->second;
    const TimeBudget budget(ms);
    while (!left.empty()) {
        LoadAnew(left.back().Get());
        left.pop_back();
        if (budget.Spent()) break;
    }
    if (!left.empty()) return false;
    loads.erase(under_way);
    return true;
}

void UnloadResourceGroup(const std::string& group) {
    ++g_generation;
    for (auto& entry : Resources().resources) {
        if (entry.second->GetGroup() == group) entry.second->Unload();
    }
}

void ClearResources() {
    ++g_generation;
    GroupLoadsUnderWay().clear();
    Registry& r = Resources();
    for (auto& entry : r.resources) entry.second->Unload();
    // Moved out first: a resource's destructor must not see a half-cleared map.
    std::unordered_map<std::string, ResourceRef> gone;
    gone.swap(r.resources);
}

void ResetResourceManagerForTests() {
    ClearResources();
    Resources().types.clear();
}

}  // namespace tern_engine
