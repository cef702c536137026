-- sounds descriptors.
SOUNDS = {}
