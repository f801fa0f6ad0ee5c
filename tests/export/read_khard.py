#!/usr/bin/python3
# Shows one contact with khard (khard -c CONFIG show --format yaml QUERY),
# the way a user reads it, and prints khard's YAML as one JSON object, with
# the YAML parser khard itself uses. The template's first lines are comments
# that repeat the name; a name with a line break spills out of them, so the
# YAML is read from its first field on.
import json
import subprocess
import sys

from ruamel.yaml import YAML

config, query = sys.argv[1], sys.argv[2]
shown = subprocess.run(["/usr/bin/khard", "-c", config, "show", "--format", "yaml", query],
                       check=True, capture_output=True, text=True).stdout
start = shown.find("\nFormatted name:")
print(json.dumps(YAML(typ="safe").load(shown[start + 1:] if start >= 0 else shown), default=str))
