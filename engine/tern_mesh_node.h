// The distortion-mesh node (node type 5): an image drawn as a grid of
// textured quads whose corner vertices can each be moved and tinted. A mesh
// module named by the descriptor's "algorithm" re-shapes it every frame;
// without one the image is drawn flat. The node's origin is the image's
// top-left corner.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/tern_color.h"
#include "engine/tern_node.h"
#include "engine/tern_sprite.h"
#include "engine/tern_texture.h"
#include "platform/hge.h"

namespace tern_engine {

class CFXMotionModule;

class DistortionMeshNode : public Node {
public:
    // Larger grids are refused: rows x columns vertices beyond this is no
    // picture anyone draws, only memory and time.
    static constexpr int kMaxVertices = 1 << 20;

    DistortionMeshNode();
    ~DistortionMeshNode() override;

    int GetType() const override { return kDistortionMeshNodeType; }
    // The grid with its current offsets and tints, the same texture, and a
    // clone of the module.
    NodePtr Clone() const override;
    // "image" (an IMAGES name), "rows", "columns", and an optional
    // "algorithm" table naming a mesh module.
    void LoadProperties(const Lua::StackValue& descriptor) override;
    // Runs the module for one frame.
    void OnUpdate() override;
    void OnRender() override;

    // Rows and columns count grid points. Fewer than 2 of either leaves an
    // empty grid that draws nothing. Every offset and tint is lost.
    void SetGrid(int rows, int columns);
    // Takes the sprite's texture, texture rectangle and blend mode.
    void SetImage(const Sprite& sprite);
    void SetTexture(const TextureRef& texture);
    void SetTextureRect(float x, float y, float w, float h);
    void SetModule(const std::shared_ptr<CFXMotionModule>& module) { module_ = module; }
    const std::shared_ptr<CFXMotionModule>& GetModule() const { return module_; }

    // For the mesh modules.
    int GetRows() const { return rows_; }
    int GetColumns() const { return columns_; }
    void GetMeshRect(float* x, float* y, float* w, float* h) const;
    // Mode 0: the undistorted place plus (dx, dy); mode 1: the mesh centre
    // plus (dx, dy); otherwise (dx, dy) itself. A vertex outside the grid
    // is ignored.
    void SetVertexOffset(int column, int row, float dx, float dy, int mode);
    void SetVertexColor(int column, int row, const ColorRGBA& color);

    const hgeVertex& GetVertex(int column, int row) const { return vertices_[Index(column, row)]; }
    float GetCellWidth() const { return cell_width_; }
    float GetCellHeight() const { return cell_height_; }
    int GetBlendMode() const { return quad_.blend; }

protected:
    DistortionMeshNode(const DistortionMeshNode& other);

private:
    bool InGrid(int column, int row) const { return column >= 0 && row >= 0 && column < columns_ && row < rows_; }
    size_t Index(int column, int row) const {
        return static_cast<size_t>(column) + static_cast<size_t>(row) * static_cast<size_t>(columns_);
    }
    // Every vertex back to its undistorted place, white.
    void Rebuild();
    void UpdateCellSize();

    std::shared_ptr<CFXMotionModule> module_;
    std::vector<hgeVertex> vertices_;
    int rows_ = 0, columns_ = 0;
    float cell_width_ = 100, cell_height_ = 100;
    float tex_x_ = 0, tex_y_ = 0;
    float width_ = 100, height_ = 100;
    hgeQuad quad_;
    TextureRef texture_;
    std::vector<hgeVertex> drawn_;  // the vertices on screen, scratch of OnRender
};

// The node factory's creator for type 5.
NodePtr CreateDistortionMeshNode();

}  // namespace tern_engine
