-- textures descriptors.
TEXTURES = {}
