/*
 * Keeps a grid of textured vertices in the node's own space and draws it as quads. SetGrid and
 * SetTextureRect lay the grid out flat again through UpdateCellSize and Rebuild; after that the
 * module, run from OnUpdate, moves and tints vertices through SetVertexOffset and SetVertexColor.
 * OnRender applies the world transform and tint to a separate copy, so vertices_ stays
 * untransformed from frame to frame.
 */
#include "engine/tern_mesh_node.h"

#include <cmath>

#include "engine/tern_core.h"
#include "engine/tern_fx_modules.h"
#include "engine/tern_image_node.h"
#include "engine/tern_log.h"
#include "engine/tern_lua.h"

namespace tern_engine {

namespace {
const char* const kSource = "tern_mesh_node";
}  // namespace

DistortionMeshNode::DistortionMeshNode() = default;

DistortionMeshNode::~DistortionMeshNode() = default;

// The module is cloned because mesh modules carry their own clock: shared between two nodes, it
// would advance twice a frame. drawn_ is left out since OnRender refills it.
DistortionMeshNode::DistortionMeshNode(const DistortionMeshNode& other)
    : Node(other),
      module_(other.module_ ? other.module_->Clone() : nullptr),
      vertices_(other.vertices_),
      rows_(other.rows_),
      columns_(other.columns_),
      cell_width_(other.cell_width_),
      cell_height_(other.cell_height_),
      tex_x_(other.tex_x_),
      tex_y_(other.tex_y_),
      width_(other.width_),
      height_(other.height_),
      quad_(other.quad_),
      texture_(other.texture_) {}

// Uses new because make_shared cannot reach the protected copy constructor.
NodePtr DistortionMeshNode::Clone() const { return NodePtr(new DistortionMeshNode(*this)); }

void DistortionMeshNode::LoadProperties(const Lua::StackValue& d) {
    const std::string image = d["image"].ToString();
    const int rows = d["rows"].ToInt();
    const int columns = d["columns"].ToInt();
    // Lays the grid over the rectangle the node already has, 100 x 100 when new; SetImage below
    // spreads it again over the picture's own size.
    SetGrid(rows, columns);
    // An unknown image keeps the picture the node had (none when new).
    Lua::StackValue images = Lua::GetEngineState()->GetGlobal("IMAGES");
    if (images.IsTable() && images[image].IsTable()) {
        SetImage(*LoadSprite(image, true));
    } else {
        LogFormat(LOG_WARNING, kSource, __LINE__, boost::format("mesh image [%1%] not found") % image);
    }
    Lua::StackValue algorithm = d["algorithm"];
    if (algorithm.IsTable()) module_ = CreateMeshModule(algorithm);
}

void DistortionMeshNode::SetGrid(int rows, int columns) {
    // Multiplied as long long, so 100000 x 100000 cannot overflow int before the limit is checked.
    // 1024 x 1024 is exactly kMaxVertices and is still accepted.
    const long long count = static_cast<long long>(rows) * columns;
    if (rows < 2 || columns < 2 || count > kMaxVertices) {
        if (rows >= 2 && columns >= 2) {
            LogFormat(LOG_WARNING, kSource, __LINE__,
                      boost::format("mesh grid %1% x %2% is too large; nothing is drawn") % rows % columns);
        }
        rows = columns = 0;
    }
    rows_ = rows;
    columns_ = columns;
    vertices_.assign(static_cast<size_t>(rows_) * static_cast<size_t>(columns_), hgeVertex());
    UpdateCellSize();
    Rebuild();
}

void DistortionMeshNode::SetImage(const Sprite& sprite) {
    // The texture goes in first because SetTextureRect calls Rebuild, which divides by the
    // texture's surface size.
    SetTexture(sprite.GetTexture());
    float x, y, w, h;
    sprite.GetTextureRect(&x, &y, &w, &h);
    SetTextureRect(x, y, w, h);
    quad_.blend = sprite.GetBlendMode();
}

// Leaves the texture coordinates alone. Follow it with SetTextureRect so that they are worked out
// for the new surface size.
void DistortionMeshNode::SetTexture(const TextureRef& texture) { texture_ = texture; }

void DistortionMeshNode::SetTextureRect(float x, float y, float w, float h) {
    tex_x_ = x;
    tex_y_ = y;
    width_ = w;
    height_ = h;
    UpdateCellSize();
    Rebuild();
}

void DistortionMeshNode::UpdateCellSize() {
    // An empty grid keeps its cells: there is nothing to divide among.
    if (columns_ < 2 || rows_ < 2) return;
    // Columns count points, not cells: 5 columns over 200 pixels make 4 cells of 50.
    cell_width_ = width_ / static_cast<float>(columns_ - 1);
    cell_height_ = height_ / static_cast<float>(rows_ - 1);
}

void DistortionMeshNode::Rebuild() {
    float tw = width_, th = height_;
    const Texture* t = texture_.Get();
    if (t && t->GetSurfaceWidth() > 0 && t->GetSurfaceHeight() > 0) {
        tw = static_cast<float>(t->GetSurfaceWidth());
        th = static_cast<float>(t->GetSurfaceHeight());
    }
    for (int r = 0; r < rows_; ++r) {
        for (int c = 0; c < columns_; ++c) {
            hgeVertex& v = vertices_[Index(c, r)];
            v.x = static_cast<float>(c) * cell_width_;
            v.y = static_cast<float>(r) * cell_height_;
            v.z = 0.5f;
            v.col = 0xFFFFFFFF;
            // A fraction of the whole surface: v.x = 32 with tex_x_ = 64 on a surface 256 wide
            // gives 0.375. Moving a vertex later does not change tx and ty, and that is what bends
            // the picture.
            v.tx = (v.x + tex_x_) / tw;
            v.ty = (v.y + tex_y_) / th;
        }
    }
}

void DistortionMeshNode::GetMeshRect(float* x, float* y, float* w, float* h) const {
    *x = tex_x_;
    *y = tex_y_;
    *w = width_;
    *h = height_;
}

// Replaces the position instead of adding to it, so repeated calls do not drift. With 5 columns of
// 50-pixel cells, column 1 and dx = 10 give x = 60 in mode 0, 110 in mode 1 and 10 in mode 2.
void DistortionMeshNode::SetVertexOffset(int column, int row, float dx, float dy, int mode) {
    if (!InGrid(column, row)) return;
    hgeVertex& v = vertices_[Index(column, row)];
    if (mode == 0) {
        v.x = static_cast<float>(column) * cell_width_ + dx;
        v.y = static_cast<float>(row) * cell_height_ + dy;
    } else if (mode == 1) {
        v.x = static_cast<float>(columns_ - 1) * cell_width_ / 2 + dx;
        v.y = static_cast<float>(rows_ - 1) * cell_height_ / 2 + dy;
    } else {
        v.x = dx;
        v.y = dy;
    }
}

void DistortionMeshNode::SetVertexColor(int column, int row, const ColorRGBA& color) {
    if (!InGrid(column, row)) return;
    vertices_[Index(column, row)].col = ColorToARGB(color);
}

void DistortionMeshNode::OnUpdate() {
    if (module_) module_->Update(this, GetFrameDelta());
}

void DistortionMeshNode::OnRender() {
    HGE* hge = GetHge();
    // Without a picture there is nothing to show, not even a white grid.
    if (!hge || !texture_ || rows_ < 2 || columns_ < 2) return;
    const Texture* t = texture_.Get();
    quad_.tex = t->IsLoaded() ? t->GetHandle() : 0;

    const float c = std::cos(world_.angle), s = std::sin(world_.angle);
    const float hs = world_.hscale, vs = world_.vscale;
    const ColorRGBA& tint = world_.color;
    // Each vertex is shared by up to four quads: transform it once.
    drawn_.resize(vertices_.size());
    for (size_t i = 0; i < vertices_.size(); ++i) {
        const hgeVertex& v = vertices_[i];
        hgeVertex& out = drawn_[i];
        // Scales, then rotates, then moves. The point (10, 0) with hscale 2, a quarter turn and
        // the node at (100, 50) lands on (100, 70).
        out.x = hs * v.x * c - vs * v.y * s + world_.x;
        out.y = vs * v.y * c + hs * v.x * s + world_.y;
        out.z = v.z;
        out.tx = v.tx;
        out.ty = v.ty;
        ColorRGBA col;
        col.SetARGB(v.col);
        out.col = ColorToARGB(ColorRGBA(col.r * tint.r, col.g * tint.g, col.b * tint.b, col.a * tint.a));
    }
    for (int r = 0; r + 1 < rows_; ++r) {
        for (int col = 0; col + 1 < columns_; ++col) {
            // Corners go round the cell in order; swapping two would cross the quad's edges. A 3 x
            // 3 grid gives 4 quads.
            quad_.v[0] = drawn_[Index(col, r)];
            quad_.v[1] = drawn_[Index(col + 1, r)];
            quad_.v[2] = drawn_[Index(col + 1, r + 1)];
            quad_.v[3] = drawn_[Index(col, r + 1)];
            hge->Gfx_RenderQuad(&quad_);
        }
    }
}

NodePtr CreateDistortionMeshNode() { return std::make_shared<DistortionMeshNode>(); }

}  // namespace tern_engine
