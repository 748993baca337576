# Reads an HTML page of the export (CP932) with Python's HTML parser and
# fails when a tag is closed out of order or left open, or when the page
# holds a script element; then parses it with html5lib's strict parser (the
# HTML standard's parsing rules, as a browser reads the page) and fails on
# any parse error it reports. Prints the number of tables and the text of each
# heading, so that a test sees what a browser would show.
import sys
from html.parser import HTMLParser

import html5lib

VOID = {"meta", "img", "br", "hr", "link", "input"}


class Checker(HTMLParser):
    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.stack = []
        self.tables = 0
        self.errors = []
        self.headings = []

    def handle_starttag(self, tag, attrs):
        if tag == "script":
            self.errors.append("script element at line %d" % self.getpos()[0])
        if tag == "table":
            self.tables += 1
        if tag == "h1":
            self.headings.append("")
        if tag not in VOID:
            self.stack.append(tag)

    def handle_endtag(self, tag):
        if not self.stack or self.stack[-1] != tag:
            self.errors.append("</%s> at line %d closes %s" % (tag, self.getpos()[0], self.stack[-1:] or "nothing"))
            return
        self.stack.pop()

    def handle_data(self, data):
        if self.stack and self.stack[-1] == "h1":
            self.headings[-1] += data.strip()


with open(sys.argv[1], encoding="cp932", newline="") as f:
    text = f.read()
checker = Checker()
checker.feed(text)
checker.close()
if checker.stack:
    checker.errors.append("left open: %s" % checker.stack)
if "\r\n" not in text or text.replace("\r\n", "").find("\n") >= 0:
    checker.errors.append("lines are not ended by CR LF")
strict = html5lib.HTMLParser(strict=True)
try:
    strict.parse(text)
except html5lib.html5parser.ParseError:
    pass
for (line, col), code, data in strict.errors:
    checker.errors.append("html5lib: %s at line %d column %d %s" % (code, line, col, data or ""))
for e in checker.errors:
    print(e, file=sys.stderr)
print("tables %d" % checker.tables)
for h in checker.headings:
    print("h1 " + h)
sys.exit(1 if checker.errors else 0)
