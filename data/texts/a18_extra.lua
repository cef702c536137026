-- Hero mode's coins counter.
texts.a18_extra = {
    coins_text = "%1% / %2%",
    coins_text_maximum = "Castle complete!",
}
