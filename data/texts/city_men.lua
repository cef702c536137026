-- The townsfolk's names and words: man_names (entry 1 is the guide's),
-- and man_status, the texts a click on a man shows and the text groups his
-- quests speak (a list of pages, each a list of lines, one balloon each).

texts.man_names = texts.man_names or { "Old Menon" }
local names = { "Kleon the Potter", "Glaukos the Fisher", "Dorian the Merchant", "Phaidra the Shepherdess",
                "Lykos of the Tower Guard", "Theodotos", "Fleecy", "Thunderhoof" }
for i, name in ipairs(names) do texts.man_names[i + 1] = name end

local status = {
    -- The quests' default and action texts.
    potter_day = "Clay, water and patience: that is all a jar needs.",
    potter_work = "Careful now... one more turn of the wheel.",
    walk_stroll = "Just stretching my legs along the path.",
    fisher_wait = "Shh! You will scare the fish away.",
    fisher_catch = "A bite! No... just weed again.",
    merchant_goods = "Oil, figs and fine cloth! Who will buy?",
    merchant_prices = "My prices are fair, ask anyone in the harbour.",
    shepherd_flock = "Twelve, thirteen... where has the fourteenth gone?",
    guard_duty = "Move along, citizen. The tower is well watched.",
    guard_salute = "Hail! All quiet at the tower.",
    spectator_cheer = "What a sight! I could watch the forum all day.",
    look_ruin = "Such a pity. It used to be so beautiful.",
    visit_fine = "Restored at last, and finer than before!",
    admire_house = "A new house! The city is waking up.",
    celebrate = "Hooray! Let the whole city celebrate!",
    -- Text groups.
    potter_talk = {
        { "Fresh jars, straight from the kiln!", "Mind the handles, they are still warm." },
        { "Business is slow while the city lies in ruins.", "Raise a few houses and I will sell a hundred jars." },
    },
    fisher_talk = {
        { "The river was full of fish when I was a boy.", "Maybe they will come back with the people." },
    },
    merchant_talk = {
        { "Good people of Aurenfield! The caravan is here!" },
        { "Come back tomorrow, I will bring amber from the north." },
    },
}

-- The general moods, by status type: three good and three bad each.
local moods = {
    citizen = {
        good = { "What a lovely day in Aurenfield!", "The city grows more beautiful every week.",
                 "I have not been this happy in years." },
        bad = { "Ruins everywhere I look...", "Times are hard. When will it get better?",
                "I miss the old days of our city." },
    },
    guard = {
        good = { "Peaceful times make a guard's life easy.", "The walls hold and the people smile.",
                 "Not a single thief this week!" },
        bad = { "I do not like the look of those clouds.", "Too many broken walls to guard.",
                "My spear is heavier every day." },
    },
    spectator = {
        good = { "Bravo! Bravo!", "Best seat in the whole city, this one.", "I would not miss this for anything." },
        bad = { "Nothing to see today.", "Even the pigeons look bored.", "When does the show begin?" },
    },
    animal = {
        good = { "Baa... (contented munching)", "Happy snort.", "Swish of a tail." },
        bad = { "Grumpy snort.", "An unhappy stamp of a hoof.", "Baa! (sounds cross)" },
    },
}
for stype, m in pairs(moods) do
    for mood, lines in pairs(m) do
        for n, line in ipairs(lines) do status["general_" .. stype .. "_" .. mood .. "_" .. n] = line end
    end
end

-- What the townsfolk say about a building: restored or still in ruins.
dofile("texts/buildings.lua")
local buildings = {}
for name, title in pairs(building_titles) do buildings[name] = "the " .. title end
local good = { "Have you seen %s? It is splendid!", "I go past %s every day just to look at it." }
local bad = { "If only someone would mend %s...", "%s is still a heap of stones." }
for name, what in pairs(buildings) do
    local capital = string.upper(string.sub(what, 1, 1)) .. string.sub(what, 2)
    for n = 1, 2 do
        status["general_" .. name .. "_good_" .. n] = string.format(good[n], what)
        status["general_" .. name .. "_bad_" .. n] = string.format(bad[n], n == 2 and capital or what)
    end
end

texts.man_status = status
