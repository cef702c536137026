-- The guide's further words (texts.man_edip): what he says of the
-- buildings the city talks about, restored ("_good") or in ruins ("_bad"),
-- when a building is clicked ("_b_click" restored, "_u_click" in ruins),
-- when one rises ("_restored"), on the first treasure, and the groups his
-- save points' pools and point quests name (m_edip.lua).

texts = texts or {}
texts.man_edip = texts.man_edip or {}
local words = texts.man_edip

dofile("texts/buildings.lua")
for b, title in pairs(building_titles) do
    words[b .. "_good"] = {
        { "The " .. title .. " stands proud again.", "The people are glad of it." },
        { "Have you seen the " .. title .. "?", "It looks finer than in my youth!" },
    }
    words[b .. "_bad"] = {
        { "The " .. title .. " still lies in ruins.", "It needs gold from the trials." },
        { "One day the " .. title .. " will rise again.", "I am sure of it." },
    }
    words[b .. "_restored"] = { { "The " .. title .. " rises again!", "Well done, my friend." } }
end

-- Clicks on a few buildings, restored and in ruins.
words.build_house1_b_click = { { "The fisher is home again.", "See his nets drying in the sun?" } }
words.build_house1_u_click = { { "A fisher lived there once.", "Restore it and he will come back." } }
words.build_mill_b_click = { { "The mill grinds flour for the whole city." } }
words.build_mill_u_click = { { "Without the mill there is no bread.", "We should mend it soon." } }
words.build_forum_b_click = { { "The forum is full of voices again!" } }
words.build_forum_u_click = { { "The forum's pillars have fallen.", "Each one we raise brings the people back." },
                              { "Once this was the heart of the city." } }
words.build_parfenon_u_click = { { "The old temple waits for its glory.", "Do you see the lights in the ruins?" } }
words.build_parfenon_b_click = { { "The temple on the hill shines like the sun itself!" } }
words.build_academy_u_click = { { "The scholars left when the roof fell in." } }
words.build_garden_u_click = { { "Weeds grow where the olives stood." } }

words.mon_treasure_first = { { "A treasure! The old city still keeps its secrets.",
                               "Look closely at the map, there may be more." } }

-- His pools and point quests.
words.edip_story = {
    { "My grandfather built boats in the shipyard.", "The sea was kind to us then." },
    { "They say the gods watch over this city.", "I hope they like what we are doing." },
}
words.edip_click_more = { { "Careful, you will wake the sheep!" }, { "Ask me again after the next trial." } }
words.point_houses = { { "These three houses come first.", "Families are waiting to move back in." } }
words.point_shop = { { "When you have gold, open the shop", "and choose what to build next." } }
