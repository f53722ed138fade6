#!/usr/bin/python3
"""Writes the three tables of a group import with Python's csv module and prints the
dictionaries the import must make of them.

    group_tables.py DIR

writes DIR/links.txt (the link file: the two table names, a heading, then group code and
the two parts of the member key per line), DIR/groups.csv (every field quoted, three fields) and
DIR/members.csv (minimal quoting, sixteen fields), all Big5 with CR LF. It prints one line
per dictionary, in the order the import makes them: the name, then its phrases, each as
hexadecimal Big5, separated by blanks.
"""
import csv
import os
import sys

GROUPS = [('秘書室', 'G01'), ('人事室', 'G02'), ('會計室', 'G03'), ('研考會', 'G04')]
# name, key part in field 7, key part in field 15
MEMBERS = [('王小明', 'A01', ''), ('李大華', 'A02', 'x'), ('陳美玲', 'B01', '9'),
           ('林志明', 'B02', ''), ('張三', 'C01', '')]
# group code, key part 1, key part 2; a member in two groups, one linked twice, and links
# to a group and a member that do not exist.
LINKS = [('G01', 'A01', ''), ('G01', 'A02', 'x'), ('G02', 'A01', ''), ('G01', 'A01', ''),
         ('G02', 'B01', '9'), ('G09', 'A01', ''), ('G03', 'Z99', ''), ('G03', 'B02', '')]


def big5(text):
    return text.encode('cp950')


def write_csv(path, rows, quoting):
    with open(path, 'w', encoding='cp950', newline='') as f:
        csv.writer(f, quoting=quoting, lineterminator='\r\n').writerows(rows)


def main():
    out = sys.argv[1]
    # The group code must be followed by a comma: a third field, here a note.
    write_csv(os.path.join(out, 'groups.csv'),
              [('名稱', '代碼', '說明')] + [(name, code, '') for name, code in GROUPS],
              csv.QUOTE_ALL)
    members = [['欄%d' % (i + 1) for i in range(16)]]
    for number, (name, key7, key15) in enumerate(MEMBERS):
        row = ['%d' % number, '單位', name, '', '', '', key7] + [''] * 7 + [key15, '備註']
        members.append(row)
    write_csv(os.path.join(out, 'members.csv'), members, csv.QUOTE_MINIMAL)
    with open(os.path.join(out, 'links.txt'), 'w', encoding='cp950', newline='') as f:
        f.write('groups.csv\r\nmembers.csv\r\n')
        csv.writer(f, quoting=csv.QUOTE_ALL, lineterminator='\r\n').writerows(
            [('群組', '成員', '')] + LINKS)

    names = {key7 + key15: name for name, key7, key15 in MEMBERS}
    for group, code in GROUPS:
        phrases = []
        for link_code, key7, key15 in LINKS:
            member = names.get(key7 + key15)
            if link_code == code and member is not None and member not in phrases:
                phrases.append(member)
        print(' '.join(big5(t).hex() for t in [group] + phrases))
    print(' '.join(big5(t).hex() for t in ['群組名稱詞庫'] + [g for g, _ in GROUPS]))


main()
