-- ps descriptors.
PS = {}
