// The editing interface shared by motions, animation modules, emitter shapes
// and affectors: named parameters read and written as text, so an editor can
// list and change them without knowing the object's kind.
#pragma once

#include <string>
#include <vector>

namespace tern_engine {

class EditableParams {
public:
    virtual ~EditableParams() = default;

    // The editable names, in a fixed order; empty when there are none.
    virtual std::vector<std::string> GetParamNames() const { return {}; }
    // The value as text; empty for a name not in the list.
    virtual std::string GetParam(const std::string& name) const { return {}; }
    // Parses the text into the named value; unknown names are ignored.
    virtual void SetParam(const std::string& name, const std::string& text) {}
};

}  // namespace tern_engine
