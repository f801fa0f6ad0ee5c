#!/usr/bin/python3
# Reads vCard and iCalendar files with python3-vobject (a parser independent
# of the program's own writers) and prints, one JSON object a line, each
# file's component: property name -> list of {"value", "params"}; nested
# components (vevent, vtimezone) the same way; names in lower case. Structured
# values (N, ADR, ORG) become lists of their parts.
import json
import sys

import vobject


def value_of(v):
    if isinstance(v, str):
        return v
    if isinstance(v, (list, tuple)):
        return [value_of(x) for x in v]
    if isinstance(v, vobject.vcard.Name):
        return [v.family, v.given, v.additional, v.prefix, v.suffix]
    if isinstance(v, vobject.vcard.Address):
        return [v.box, v.extended, v.street, v.city, v.region, v.code, v.country]
    if hasattr(v, "isoformat"):
        return v.isoformat()
    return str(v)


def dump(component):
    out = {}
    for child in component.getChildren():
        if isinstance(child, vobject.base.Component):
            out.setdefault(child.name.lower(), []).append(dump(child))
        else:
            out.setdefault(child.name.lower(), []).append(
                {"value": value_of(child.value), "params": child.params})
    return out


for path in sys.argv[1:]:
    with open(path, encoding="utf-8") as f:
        component = vobject.readOne(f.read())
    print(json.dumps({"file": path, component.name: dump(component)}, default=str))
