#!/bin/sh
# Runs a command that needs an X display: on the current one if there is one, else on a
# private virtual X server.
if [ -n "$DISPLAY" ]; then
    exec "$@"
fi
if command -v xvfb-run >/dev/null 2>&1; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" "$@"
fi
echo "no X display and no xvfb-run: set DISPLAY or install xvfb" >&2
exit 1
