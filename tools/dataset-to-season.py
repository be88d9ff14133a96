#!/usr/bin/env python3
"""Makes results files of past seasons from the match lists of the public
JLeague_Matches-Bar_Graph data set (CC BY 4.0).

    tools/dataset-to-season.py --tabelix build/bin/tabelix --out DIR CSV...

Each CSV is one category of one year, named as the data set names them
(2019_allmatch_result-J1.csv) or YEAR-CATEGORY.csv; its columns are read by
name: section_no, match_date (mm/dd), home_team, home_goal, away_goal,
away_team, and start_time, stadium, attendance, broadcast when present. The
rows of a year are written as the league's page lists them when copied
(UTF-8, full-width forms) and handed to `tabelix paste`, so that the results
file DIR/YEARVK.VKG is exactly what the program stores from such a paste:
one file per year with the rows of every category given.
"""
import argparse
import csv
import datetime
import glob
import os
import re
import shutil
import subprocess
import sys
import tempfile

HEADING = "年度\t大会\t節\t試合日\tK/O時刻\tホーム\tスコア\tアウェイ\tスタジアム\t入場者数\tインターネット中継・TV放送"
WEEKDAYS = "月火水木金土日"


def full_width(text):
    return "".join(chr(ord(c) + 0xFEE0) if "0" <= c <= "9" or "A" <= c <= "Z" else c for c in text)


def rows_of(path, year, category):
    rows = []
    with open(path, encoding="utf-8-sig", newline="") as f:
        for order, r in enumerate(csv.DictReader(f)):
            section = int(r["section_no"])
            date = r["match_date"].strip()
            month, day = (int(x) for x in date.split("/")[-2:])
            weekday = WEEKDAYS[datetime.date(year, month, day).weekday()]
            score = f'{int(r["home_goal"])}-{int(r["away_goal"])}' if r["home_goal"].strip() else "vs"
            attendance = r.get("attendance", "").strip()
            if attendance.isdigit():
                attendance = f"{int(attendance):,}"
            line = [
                str(year),
                full_width(category),
                f"第{full_width(str(section))}節第１日",
                f"{year % 100:02d}/{month:02d}/{day:02d}({weekday})",
                r.get("start_time", "").strip(),
                r["home_team"].strip(),
                score,
                r["away_team"].strip(),
                r.get("stadium", "").strip(),
                attendance,
                r.get("broadcast", "").strip(),
            ]
            rows.append(((category, section, order), "\t".join(line)))
    return rows


def check_rounds(path, rows):
    """Every club meets every other equally often, home and away balanced: a
    double round (each pair once at each ground) in most years, three or four
    rounds in the J2 of 2005 to 2009."""
    meetings = {}
    for _, line in rows:
        home, away = line.split("\t")[5:8:2]
        meetings[(home, away)] = meetings.get((home, away), 0) + 1
    teams = sorted({t for pair in meetings for t in pair})
    n = len(teams)
    rounds = round(len(rows) * 2 / (n * (n - 1))) if n > 1 else 0
    for i, a in enumerate(teams):
        for b in teams[i + 1:]:
            home, away = meetings.get((a, b), 0), meetings.get((b, a), 0)
            if home + away != rounds or abs(home - away) > rounds % 2:
                print(f"{path}: {a} and {b} meet {home} + {away} times in {len(rows)} matches of {n} clubs, "
                      f"not {rounds} balanced rounds", file=sys.stderr)
                return False
    if rounds < 2 or len(rows) != rounds * n * (n - 1) // 2:
        print(f"{path}: {len(rows)} matches of {n} clubs, not whole rounds", file=sys.stderr)
        return False
    return True


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--tabelix", required=True)
    parser.add_argument("--out", required=True)
    parser.add_argument("csv", nargs="+")
    args = parser.parse_args()

    years = {}
    for path in args.csv:
        m = re.search(r"(\d{4})[^/]*?(J[123])\.csv$", os.path.basename(path))
        if not m:
            sys.exit(f"{path}: no year and category in the name")
        year = int(m.group(1))
        rows = rows_of(path, year, m.group(2))
        check_rounds(path, rows)
        years.setdefault(year, []).extend(rows)

    os.makedirs(args.out, exist_ok=True)
    for year, rows in sorted(years.items()):
        rows.sort(key=lambda row: row[0])
        text = "\r\n".join([HEADING] + [line for _, line in rows]) + "\r\n"
        with tempfile.TemporaryDirectory() as folder:
            paste = os.path.join(folder, "paste.txt")
            with open(paste, "w", encoding="utf-8", newline="") as f:
                f.write(text)
            home = os.path.join(folder, "home")
            os.mkdir(home)
            # The paste builds one category; it must be one the year holds.
            category = min(key[0] for key, _ in rows)
            subprocess.run([args.tabelix, "paste", paste, "--dir", home, "--category", category], check=True,
                           stdout=subprocess.DEVNULL)
            stored = glob.glob(os.path.join(home, f"{year}VK.VKG"))
            if len(stored) != 1:
                sys.exit(f"{year}: tabelix paste stored no {year}VK.VKG")
            shutil.copyfile(stored[0], os.path.join(args.out, f"{year}VK.VKG"))
        print(f"{year}: {len(rows)} matches")


if __name__ == "__main__":
    main()
