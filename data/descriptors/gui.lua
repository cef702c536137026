-- gui descriptors.
GUI = {}
