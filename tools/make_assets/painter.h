// Drawing with soft edges on an Image: gradients, rounded and bevelled
// shapes, alpha shadows, polygons and text baked from a TrueType font. The
// front end's art is painted with these.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/make_assets/image_writer.h"

namespace assets {

// 0xAARRGGBB helpers.
uint32_t Argb(int a, int r, int g, int b);
uint32_t Mix(uint32_t c0, uint32_t c1, float t);

// Puts `color` over the pixel with its alpha times `coverage`.
void BlendPixel(Image& img, int x, int y, uint32_t color, float coverage);

// The signed distance from (px, py) to a rounded rectangle; negative inside.
float RoundRectDistance(float px, float py, float x0, float y0, float x1, float y1, float r);

// A rounded rectangle filled with a vertical gradient.
void FillRoundRect(Image& img, float x0, float y0, float x1, float y1, float r, uint32_t top, uint32_t bottom);
// Its outline band, `width` pixels wide inwards, with a vertical gradient.
void RoundRectBand(Image& img, float x0, float y0, float x1, float y1, float r, float width, uint32_t top,
                   uint32_t bottom);
// Light on the upper left, shade on the lower right of the band `width`
// inside the edge.
void Bevel(Image& img, float x0, float y0, float x1, float y1, float r, float width, float strength);
// A blurred dark copy of the shape, offset, under where the shape goes.
void SoftShadow(Image& img, float x0, float y0, float x1, float y1, float r, float blur, int alpha);

// A disc with a radial gradient from the centre colour to the rim colour.
void FillDisc(Image& img, float cx, float cy, float radius, uint32_t centre, uint32_t rim);
// A ring between two radii.
void FillRing(Image& img, float cx, float cy, float r_in, float r_out, uint32_t color);
// Bevel on a disc.
void DiscBevel(Image& img, float cx, float cy, float radius, float width, float strength);
void DiscShadow(Image& img, float cx, float cy, float radius, float blur, int alpha);
// A soft glow: alpha falls off from the centre.
void Glow(Image& img, float cx, float cy, float radius, uint32_t color);

// A polygon, anti-aliased by 4 x 4 samples.
void FillPolygon(Image& img, const std::vector<float>& xy, uint32_t color);
// An ellipse.
void FillEllipse(Image& img, float cx, float cy, float rx, float ry, uint32_t color);
// A thick line with round ends.
void Line(Image& img, float x0, float y0, float x1, float y1, float width, uint32_t color);

// Vertical gradient over a rectangle (no rounding), blended.
void GradientRect(Image& img, int x0, int y0, int x1, int y1, uint32_t top, uint32_t bottom);

// Text centred on (cx, cy) from a DejaVu font file, in `fill`, with an
// outline of `outline_px` in `outline` (0 for none) and a drop shadow.
bool DrawText(Image& img, const std::string& font_file, float pixel_height, float cx, float cy,
              const std::string& text, uint32_t fill_top, uint32_t fill_bottom, uint32_t outline, float outline_px,
              int shadow_alpha);

// Leafy blobs: `puffs` overlapping discs round (cx, cy) within rx, ry,
// lighter above and darker below, from a seeded random series. Each disc is
// kept inside the picture, so a crown is never cut flat by its edge.
void Crown(Image& img, float cx, float cy, float rx, float ry, uint32_t light, uint32_t dark, int seed, int puffs);

// Copies of a picture turned left to right and upside down.
Image Mirrored(const Image& im);
Image Flipped(const Image& im);

// Copies the pixels of `from` that are not fully clear onto `to` at
// (x0, y0), leaving out what falls outside `to`.
void Blit(Image& to, const Image& from, int x0, int y0);

// `from` drawn over `to` at `scale` (below 1: each pixel of `to` averages
// the pixels it covers, weighted by their alpha), its top left corner at
// (x0, y0).
void DrawShrunk(Image& to, const Image& from, float x0, float y0, float scale);

}  // namespace assets
