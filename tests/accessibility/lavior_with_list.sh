#!/usr/bin/env bash
# The program opening a pipe list from its command line: LAVIOR and LIST name them.
exec "$LAVIOR" "$LIST"
