-- nodes descriptors.
NODES = {}
