-- images descriptors.
IMAGES = {}
