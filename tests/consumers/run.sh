#!/bin/sh
# The consumers tests, with the Node and the packages package-lock.json pins; skipped
# (status 77) where `npm ci` has not installed them here (scripts/test.sh does).
cd "$(dirname "$0")" || exit 1
node=node_modules/.bin/node
if [ ! -x "$node" ] || [ ! -d node_modules/@tailwindcss/cli ] || [ ! -d node_modules/style-dictionary ]; then
    echo "tests/consumers: the npm packages are not installed (npm ci in tests/consumers)"
    exit 77
fi
exec "$node" --test consumers.test.mjs
