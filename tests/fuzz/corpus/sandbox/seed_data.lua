DATA = { a = 1, s = "x\ny", list = { 10, 20, 30 }, nested = { deep = { ok = true } }, [2.5] = -0, big = 1e308 * 10 }
