-- The sprite scene of sprite_window, as a LOVE developer would write it:
-- one image, love.graphics.draw per sprite (LOVE batches them itself).
-- usage: love bench/window/love_sprites <sprites> <seconds>
local W, H = 1024, 768
local count, seconds
local image
local movers = {}
local start, measure_start, cpu_start
local frames, measuring = 0, false

function love.load(args)
    count = tonumber(args[1]) or 10000
    seconds = tonumber(args[2]) or 4
    local data = love.image.newImageData(32, 32)
    data:mapPixel(function(x, y)
        local dx, dy = x - 16, y - 16
        if dx * dx + dy * dy < 256 then return 1, 0.75, 0.25, 1 end
        return 0, 0, 0, 0
    end)
    image = love.graphics.newImage(data)
    math.randomseed(7)
    for i = 1, count do
        movers[i] = {
            x = math.random(0, W - 1), y = math.random(0, H - 1),
            dx = math.random(-100, 99), dy = math.random(-100, 99),
            angle = math.random(0, 627) / 100, spin = math.random(-200, 199) / 100,
            alpha = (0x80 + math.random(0, 0x7F)) / 255,
        }
    end
    start = love.timer.getTime()
end

function love.update()
    local dt = 1 / 60
    for i = 1, count do
        local m = movers[i]
        m.x = m.x + m.dx * dt
        m.y = m.y + m.dy * dt
        if m.x < 0 or m.x > W then m.dx = -m.dx end
        if m.y < 0 or m.y > H then m.dy = -m.dy end
        m.angle = m.angle + m.spin * dt
    end
    local now = love.timer.getTime()
    if not measuring and now - start >= 1 then
        measuring, measure_start, cpu_start, frames = true, now, os.clock(), 0
    elseif measuring and now - measure_start >= seconds then
        local wall, cpu = now - measure_start, os.clock() - cpu_start
        local stats = love.graphics.getStats()
        print(string.format("love sprites=%d fps=%.1f frame_ms=%.3f cpu_ms_per_frame=%.3f draw_calls_per_frame=%.1f",
            count, frames / wall, wall * 1000 / frames, cpu * 1000 / frames, stats.drawcalls))
        love.event.quit()
    end
end

function love.draw()
    love.graphics.clear(0.125, 0.19, 0.25, 1)
    for i = 1, count do
        local m = movers[i]
        love.graphics.setColor(1, 1, 1, m.alpha)
        love.graphics.draw(image, m.x, m.y, m.angle, 1, 1, 16, 16)
    end
    if measuring then frames = frames + 1 end
end
