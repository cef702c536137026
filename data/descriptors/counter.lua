-- counter descriptors.
COUNTER = {}
