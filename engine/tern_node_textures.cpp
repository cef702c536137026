#include "engine/tern_node_textures.h"

#include <algorithm>

#include "engine/tern_fnt.h"
#include "engine/tern_image_node.h"
#include "engine/tern_text_node.h"
#include "engine/tern_texture.h"
#include "engine/tern_time_budget.h"

namespace tern_engine {

namespace {

// In the order the trees draw them, each once.
void Add(Texture* t, std::vector<Texture*>& out) {
    if (t && std::find(out.begin(), out.end(), t) == out.end()) out.push_back(t);
}

void CollectTextures(const Node& node, std::vector<Texture*>& out) {
    if (const auto* image = dynamic_cast<const ImageNode*>(&node)) {
        Add(image->GetSprite().GetTexture().Get(), out);
    } else if (const auto* text = dynamic_cast<const TextNode*>(&node)) {
        if (text->GetFont()) Add(text->GetFont()->GetSprite().GetTexture().Get(), out);
    }
    for (int i = 0; i < node.GetChildCount(); ++i) {
        if (NodePtr child = node.GetChild(i)) CollectTextures(*child, out);
    }
}

}  // namespace

bool ReadyNodeTextures(const std::vector<NodePtr>& roots, double budget_ms) {
    const TimeBudget budget(budget_ms);
    std::vector<Texture*> textures;
    for (const NodePtr& root : roots) {
        if (root) CollectTextures(*root, textures);
    }
    bool all_ready = true;
    for (Texture* texture : textures) {
        if (budget.Spent()) return false;
        // One whose group was let go is loaded again by the copy that shows
        // it; a file asked for every frame would be opened every frame.
        if (!texture->IsLoaded()) continue;
        if (!texture->Ready(true)) all_ready = false;
    }
    return all_ready;
}

}  // namespace tern_engine
