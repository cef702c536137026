DATA = { 1 } DATA.self = DATA DATA[true] = "b" DATA.f = function() end
