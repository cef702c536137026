-- fx descriptors.
FX = {}
