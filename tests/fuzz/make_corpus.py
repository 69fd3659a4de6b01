#!/usr/bin/env python3
"""Writes the fuzz corpus beside this script: mutated copies of the example year file.

Byte flips, deleted and duplicated elements, huge and negative numbers, and a few cases aimed at
the arithmetic on widths, positions, days and amounts. The same seed gives the same files:
    python3 tests/fuzz/make_corpus.py
"""

import copy
import pathlib
import random
import re
import xml.etree.ElementTree as ET

HERE = pathlib.Path(__file__).resolve().parent
EXAMPLE = HERE.parent / "fixtures" / "example-year.xml"
EXTREMES = ["2147483647", "-2147483648", "2147483648", "-100000", "99999999999999999999", "4294967297",
            "-1", "0", "1e308", "-1e308", "1e400", "1.7976931348623157e308", "999999999999999.99", "-0.005"]


def tree():
    return ET.ElementTree(ET.fromstring(EXAMPLE.read_bytes()))


def write(name, document):
    ET.indent(document)
    document.write(HERE / name, encoding="UTF-8", xml_declaration=True)


def elements(document):
    return [element for element in document.getroot().iter() if element is not document.getroot()]


def parent_map(document):
    return {child: parent for parent in document.getroot().iter() for child in parent}


def flipped(rng, flips):
    data = bytearray(EXAMPLE.read_bytes())
    for _ in range(flips):
        at = rng.randrange(len(data))
        data[at] ^= 1 << rng.randrange(8)
    return bytes(data)


def delete_some(rng, document, count):
    parents = parent_map(document)
    for _ in range(count):
        victim = rng.choice([element for element in elements(document) if element in parents])
        parents[victim].remove(victim)
        parents = parent_map(document)


def duplicate_some(rng, document, count):
    for _ in range(count):
        parents = parent_map(document)
        original = rng.choice([element for element in elements(document) if element in parents])
        parent = parents[original]
        parent.insert(list(parent).index(original) + 1, copy.deepcopy(original))


def numbers_made_extreme(rng, document, count):
    numeric = [element for element in elements(document)
               if element.text and re.fullmatch(r"\s*-?[0-9][0-9.]*\s*", element.text)]
    lines = [element for element in elements(document) if "line" in element.attrib]
    for _ in range(count):
        if rng.random() < 0.2:
            rng.choice(lines).set("line", rng.choice(EXTREMES))
        else:
            rng.choice(numeric).text = rng.choice(EXTREMES)


def aimed(path_and_texts):
    document = tree()
    for path, text in path_and_texts:
        for element in document.getroot().findall(path):
            element.text = text
    return document


def main():
    rng = random.Random(20250305)
    for old in HERE.glob("*.xml"):
        old.unlink()

    for i in range(1, 11):
        (HERE / f"flip-{i:02}.xml").write_bytes(flipped(rng, 1 if i <= 5 else 8))
    example = EXAMPLE.read_bytes()
    (HERE / "truncated-01.xml").write_bytes(example[: len(example) // 2])
    (HERE / "truncated-02.xml").write_bytes(example[:-2])

    for i in range(1, 9):
        document = tree()
        delete_some(rng, document, 1 if i <= 4 else 5)
        write(f"deleted-{i:02}.xml", document)
    for i in range(1, 9):
        document = tree()
        duplicate_some(rng, document, 1 if i <= 4 else 5)
        write(f"duplicated-{i:02}.xml", document)
    for i in range(1, 11):
        document = tree()
        numbers_made_extreme(rng, document, 3 if i <= 5 else 12)
        write(f"numbers-{i:02}.xml", document)

    column = ".//registercolumns/column"
    january = ".//register/month[@month='January']/item"
    write("aimed-widths.xml", aimed([(f"{column}/width", "2147483647"), (f"{column}[@column='Visa']/width", "-2147483648")]))
    write("aimed-positions.xml", aimed([(f"{column}[@column='Info']/position", "2147483647"),
                                         (f"{column}[@column='CHECKING PENDING']/position", "-2147483648"),
                                         (f"{column}[@column='Visa']/position", "99999999999")]))
    write("aimed-days.xml", aimed([(f"{january}/day", "2147483647")]))
    write("aimed-negative-days.xml", aimed([(f"{january}/day", "-2147483648"),
                                             (".//income/name/months/record/date", "3/-2147483648/2025")]))
    write("aimed-huge-amounts.xml", aimed([(f"{january}/debit", "1.7976931348623157e308"),
                                            (".//account/regcolumn/lastyearclosing", "1e308")]))
    write("aimed-huge-received.xml", aimed([(".//income/name/months/record/received", "1e308")]))
    write("aimed-many-dollars.xml", aimed([(".//account/bankcolumn/lastyearclosing", "99999999999999999999.99")]))


if __name__ == "__main__":
    main()
