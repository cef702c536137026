#!/bin/sh
# Runs a program in a virtual X display (1280 x 1024) of its own. Runs side
# by side each pick a display number at random: xvfb-run -a takes the lowest
# free one, which two runs starting at the same moment can both take.
# usage: in_display.sh <program> [arguments...]
for try in 1 2 3 4 5 6 7 8; do
  n=$(shuf -i 100-30000 -n 1)
  [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ] || break
done
exec xvfb-run -n "$n" -s "-screen 0 1280x1024x24 -r" "$@"
