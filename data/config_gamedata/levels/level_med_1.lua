-- A hidden-object level: its scene is not on the board.
tiles = {}
predefined_element = {}
