// Named resources in named groups. Resources are created unloaded and are
// loaded and unloaded a whole group at a time, so that only the pictures of
// the screens on show occupy the device.
#pragma once

#include <functional>
#include <string>

namespace tern_engine {

namespace Lua {
class StackValue;
}

// Groups the engine itself relies on.
extern const char* const kEngineGroup;   // the built-in textures
extern const char* const kDefaultGroup;  // descriptor entries without a group

class Resource {
public:
    Resource(const std::string& name, const std::string& group);
    virtual ~Resource() = default;
    Resource(const Resource&) = delete;
    Resource& operator=(const Resource&) = delete;

    // True when loaded. A load that failed is not tried again until the
    // resource's group is loaded anew (see LoadResourceGroup), so callers that
    // ask every frame do not touch the disk every frame.
    virtual bool Load();
    virtual void Unload();
    virtual void Reload();
    virtual bool LoadDescriptor(const Lua::StackValue& descriptor) = 0;

    bool IsLoaded() const { return loaded_; }
    const std::string& GetName() const { return name_; }
    const std::string& GetGroup() const { return group_; }
    const std::u16string& GetFile() const { return file_; }
    void ForgetFailedLoad() { load_failed_ = false; }

protected:
    virtual bool LoadData() = 0;
    virtual void UnloadData() = 0;
    // For resources that come into being loaded (made in memory, not read).
    void SetLoaded(bool loaded) { loaded_ = loaded; }

    std::u16string file_;

private:
    friend class ResourceRef;
    int ref_count_ = 0;
    bool loaded_ = false;
    bool load_failed_ = false;
    std::string name_;
    std::string group_;
};

// A counted handle to a resource; the last handle to go deletes it.
class ResourceRef {
public:
    ResourceRef() = default;
    explicit ResourceRef(Resource* resource);
    ResourceRef(const ResourceRef& other);
    ResourceRef& operator=(const ResourceRef& other);
    ~ResourceRef() { Release(); }

    void Release();
    Resource* Get() const { return resource_; }
    Resource* operator->() const { return resource_; }
    explicit operator bool() const { return resource_ != nullptr; }
    bool operator==(const ResourceRef& other) const { return resource_ == other.resource_; }
    bool operator!=(const ResourceRef& other) const { return resource_ != other.resource_; }
    // The number of handles on the resource, the manager's own included.
    int UseCount() const { return resource_ ? resource_->ref_count_ : 0; }

private:
    Resource* resource_ = nullptr;
};

// The same handle viewed as a resource of a known type.
template <class T>
class TypedResourceRef : public ResourceRef {
public:
    TypedResourceRef() = default;
    // Empty unless the resource is a T.
    explicit TypedResourceRef(const ResourceRef& ref)
        : ResourceRef(dynamic_cast<T*>(ref.Get()) ? ref : ResourceRef()) {}
    T* Get() const { return static_cast<T*>(ResourceRef::Get()); }
    T* operator->() const { return Get(); }
};

typedef std::function<Resource*(const std::string& name, const std::string& group)> ResourceCreator;

void RegisterResourceType(const std::string& type, ResourceCreator creator);
// An unloaded resource of that type, entered under its name; empty (after an
// Error line) when the name is taken or the type unknown.
ResourceRef CreateResource(const std::string& type, const std::string& name, const std::string& group);
ResourceRef GetResource(const std::string& name);
// Whether a resource has that name, without GetResource's Error line.
bool HasResource(const std::string& name);
// Each resource, in no set order; the visit must not create or clear any.
void ForEachResource(const std::function<void(const ResourceRef&)>& visit);
void LoadResourceGroup(const std::string& group);
// The same load spread over calls: loads the group's resources one by one
// until `ms` are spent (one at least), and is true once every resource the
// group had at the first call has been tried; the next call starts anew.
bool LoadResourceGroupWithin(const std::string& group, double ms);
void UnloadResourceGroup(const std::string& group);
// Unloads every resource and forgets them all; outside handles keep theirs alive.
void ClearResources();

// Test seam: also forgets the registered types.
void ResetResourceManagerForTests();
// Changes whenever resources are created, cleared, or loaded or unloaded
// by group, for caches of what loading gave.
unsigned long ResourceGeneration();

}  // namespace tern_engine
