-- The golden text scene: text nodes in both demo fonts, every alignment, a
-- wrapped paragraph and a character the font lacks. The scene program marks
-- each node's origin with a small cross.
local white = { 255, 255, 255, 255 }
local function at(x, y, color)
    return { x = x, y = y, hscale = 1, vscale = 1, color = color or white }
end

TEXT_SCENE = {}

-- Small font: the nine alignments around nine origins.
local columns = { 40, 320, 600 }
local rows = { 24, 100, 176 }
local names_h = { "left", "centre", "right" }
local names_v = { "top", "middle", "bottom" }
for v = 0, 2 do
    for h = 0, 2 do
        TEXT_SCENE[#TEXT_SCENE + 1] = {
            type = 4, font = "font_small", h_al = h, v_al = v, vivid_letters = true,
            text = names_h[h + 1] .. " / " .. names_v[v + 1] .. "\nÄpfel – „süß“ ‘1’",
            node_data = at(columns[h + 1], rows[v + 1], v == 1 and { 255, 255, 230, 150 } or white),
        }
    end
end

-- Large font: a paragraph wrapped at 300 pixels, centred on its origin.
TEXT_SCENE[#TEXT_SCENE + 1] = {
    type = 4, font = "font_large", h_al = 1, v_al = 0, max_width = 300,
    text = "The quick brown fox jumps over the lazy dog’s back.",
    node_data = at(180, 236),
}

-- Large font, right and bottom aligned, tinted; the omega is not in the font
-- and leaves a blank advance.
TEXT_SCENE[#TEXT_SCENE + 1] = {
    type = 4, font = "font_large", h_al = 2, v_al = 2, vivid_letters = true,
    text = "Aurenfield 3\nΩ € 1.234,56\n",
    node_data = at(620, 384, { 255, 255, 210, 90 }),
}
