#!/usr/bin/env bash
# Installs what is missing, builds, and starts the host with the Drafting Settings
# dialog open. Extra arguments go to zuhost (for example --profile DIR).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/setup.sh"
"$here/scripts/build.sh" "$here/build/normal"
exec "$here/build/normal/bin/zuhost" --run DSETTINGS "$@"
