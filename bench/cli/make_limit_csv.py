#!/usr/bin/env python3
"""Writes the CSV of the limit database: 32,763 rows of 20 fields covering
every field type, with deterministic pseudo-random values. Dates are ISO
(2003-12-31) and times 24-hour (21:05), forms that both tabellan-cli import
and SQLite order correctly as text.

Usage: make_limit_csv.py OUT.csv [ROWS]
Prints the field list on standard output, one NAME:TYPE a line, in the form
that tabellan-cli import takes after --field."""

import csv
import random
import sys

FIELDS = [
    ("Name", "Text"), ("Notes", "Text"), ("Amount", "Number"), ("Id", "Sequence"),
    ("Done", "Checkbox"), ("Due", "Date"), ("At", "Time"), ("Colour", "List"),
    ("Phone", "Phone"), ("Mail", "E-Mail"), ("Site", "Web URL"), ("City", "Text"),
    ("Price", "Number"), ("Paid", "Checkbox"), ("Born", "Date"), ("Alarm", "Time"),
    ("Size", "List"), ("Fax", "Phone"), ("Comment", "Text"), ("Code", "Text"),
]

FIRST = ["Anna", "Ben", "Clara", "David", "Elena", "Felix", "Greta", "Hugo", "Ines",
         "Jonas", "Karin", "Luca", "Mara", "Nils", "Olga", "Paul", "Rosa", "Simon"]
LAST = ["Adler", "Becker", "Corvin", "Dietz", "Ebner", "Fuchs", "Graf", "Hahn", "Iser",
        "Jung", "Keller", "Lorenz", "Maier", "Novak", "Ortmann", "Peters", "Quast", "Roth"]
WORDS = ["quiet", "river", "amber", "stone", "window", "garden", "letter", "harbour",
         "winter", "lantern", "meadow", "copper", "violet", "orchard", "signal", "paper"]
ITEMS = ["Red", "Green", "Blue", "Yellow", "Black", "White"]
SIZES = ["S", "M", "L", "XL"]


def main():
    out = sys.argv[1]
    rows = int(sys.argv[2]) if len(sys.argv) > 2 else 32763
    rng = random.Random(1904)

    def words(n):
        return " ".join(rng.choice(WORDS) for _ in range(n))

    def date():
        return "%04d-%02d-%02d" % (rng.randint(1950, 2030), rng.randint(1, 12), rng.randint(1, 28))

    def time():
        return "%02d:%02d" % (rng.randint(0, 23), rng.randint(0, 59))

    with open(out, "w", newline="", encoding="utf-8") as f:
        w = csv.writer(f)
        w.writerow([name for name, _ in FIELDS])
        for r in range(rows):
            notes = words(rng.randint(6, 11))
            if rng.randrange(8) == 0:
                notes += "\n" + words(4)
            w.writerow([
                rng.choice(FIRST) + " " + rng.choice(LAST),
                notes,
                "%d.%02d" % (rng.randrange(100000), rng.randrange(100)),
                str(r + 1),
                rng.choice(["true", "false"]),
                "" if rng.randrange(20) == 0 else date(),
                time(),
                rng.choice(ITEMS),
                "%010d" % rng.randrange(2000000000, 2999999999),
                "%s.%s@example.org" % (rng.choice(WORDS), rng.choice(LAST).lower()),
                "https://www.%s.example.com/%s" % (rng.choice(WORDS), rng.choice(WORDS)),
                rng.choice(LAST) + "burg",
                str(rng.randrange(5000)),
                rng.choice(["true", "true", "false"]),
                date(),
                "" if rng.randrange(10) == 0 else time(),
                rng.choice(SIZES),
                "555-%04d" % rng.randrange(1000, 10000),
                words(rng.randint(8, 17)),
                "C-%06d" % rng.randrange(1000000),
            ])
    for name, kind in FIELDS:
        print("%s:%s" % (name, kind))


if __name__ == "__main__":
    main()
