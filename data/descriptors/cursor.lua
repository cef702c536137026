-- cursor descriptors.
CURSOR = {}
