-- fonts descriptors.
FONTS = {}
