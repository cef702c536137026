-- The sprite scene of sprite_window, as a LOVE developer would write it:
-- love.graphics.draw per sprite (LOVE batches runs of one image itself).
-- Its own love.run is LOVE 11.4's without the 1 ms sleep at the end of each
-- frame, so that LOVE, like the other programs, runs as fast as it can.
-- usage: love bench/window/love_sprites <sprites> <seconds> [<px> [<textures>]]
local W, H = 1024, 768
local count, seconds, px, texture_count
local images = {}
local movers = {}
local start, measure_start, cpu_start
local frames, draw_calls, measuring = 0, 0, false

function love.load(args)
    count = tonumber(args[1]) or 10000
    seconds = tonumber(args[2]) or 4
    px = tonumber(args[3]) or 32
    texture_count = tonumber(args[4]) or 1
    local r = math.floor(px / 2)
    for t = 1, texture_count do
        local data = love.image.newImageData(px, px)
        data:mapPixel(function(x, y)
            local dx, dy = x - r, y - r
            if dx * dx + dy * dy < r * r then return 1, 0.75, 0.25, 1 end
            return 0, 0, 0, 0
        end)
        images[t] = love.graphics.newImage(data)
    end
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
        measuring, measure_start, cpu_start, frames, draw_calls = true, now, os.clock(), 0, 0
    elseif measuring and now - measure_start >= seconds then
        local wall, cpu = now - measure_start, os.clock() - cpu_start
        print(string.format(
            "love sprites=%d px=%d textures=%d fps=%.1f frame_ms=%.3f cpu_ms_per_frame=%.3f draw_calls_per_frame=%.1f",
            count, px, texture_count, frames / wall, wall * 1000 / frames, cpu * 1000 / frames, draw_calls / frames))
        love.event.quit()
    end
end

function love.draw()
    love.graphics.clear(0.125, 0.19, 0.25, 1)
    local r = px / 2
    for i = 1, count do
        local m = movers[i]
        love.graphics.setColor(1, 1, 1, m.alpha)
        love.graphics.draw(images[(i - 1) % texture_count + 1], m.x, m.y, m.angle, 1, 1, r, r)
    end
end

function love.run()
    love.load(love.arg.parseGameArguments(arg), arg)
    love.timer.step()
    return function()
        love.event.pump()
        for name, a, b, c, d, e, f in love.event.poll() do
            if name == "quit" then
                if not love.quit or not love.quit() then return a or 0 end
            end
            love.handlers[name](a, b, c, d, e, f)
        end
        love.update(love.timer.step())
        if love.graphics.isActive() then
            love.graphics.origin()
            love.graphics.clear(love.graphics.getBackgroundColor())
            love.draw()
            love.graphics.flushBatch()
            if measuring then
                frames = frames + 1
                draw_calls = draw_calls + love.graphics.getStats().drawcalls
            end
            love.graphics.present()
        end
    end
end
