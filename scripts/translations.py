#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""The program's translations: one Qt .ts file per language in translations/, Spanish being the
language of the sources.

  translations.py update              brings every .ts file in line with the texts in the sources:
                                      new texts come in unfinished, vanished ones go
  translations.py check [STAMP]       fails, listing them, when a text of the sources has no
                                      finished translation in some language, or a translation
                                      loses one of its %1 markers; touches STAMP when clean
  translations.py check-warn [STAMP] the same, but only warns
  translations.py catalog OUT.cpp     writes every translation as a C++ table for the browser
  translations.py list                prints the texts of the sources, one per line
  translations.py pending LANG OUT    writes the texts LANG still lacks as JSON, grouped by
                                      context: {"context": {"source": "", ...}, ...}
  translations.py import LANG IN      takes the translations of such a JSON file (filled in)
                                      into LANG's .ts file

Texts are found where the sources mark them: Tr("context", "text"), TrNoop(...) and QTr(...) in
C++, tr("context", "text") in the page's scripts, and in the page itself the text of an element
with data-tr="context" and the attributes it names in data-tr-attr.
"""
import html.parser
import json
import os
import re
import sys
import xml.etree.ElementTree as ET

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
TS_DIR = os.path.join(ROOT, "translations")
LANGUAGES = ["ca", "gl", "eu", "pt", "en"]
LOCALES = {"ca": "ca_ES", "gl": "gl_ES", "eu": "eu_ES", "pt": "pt_PT", "en": "en_GB"}
CPP_DIRS = ["base", "geometry", "words", "graphics", "scene", "session", "practice", "view3d", "translation",
            "app", "web"]
# Folders a tool writes, such as the glyph table's, hold no marked texts.
SKIP_DIRS = {"generated"}

CPP_LITERAL = r'"(?:[^"\\\n]|\\.)*"'
CPP_CALL = re.compile(r'\b(?:Tr|TrNoop|QTr)\(\s*(' + CPP_LITERAL + r')\s*,\s*((?:' + CPP_LITERAL +
                      r'\s*)+)[,)]')
JS_LITERAL = r'"(?:[^"\\\n]|\\.)*"|\'(?:[^\'\\\n]|\\.)*\''
JS_CALL = re.compile(r'\btr\(\s*(' + JS_LITERAL + r')\s*,\s*(' + JS_LITERAL + r')\s*[,)]')
ESCAPE = re.compile(r'\\(u[0-9A-Fa-f]{4}|U[0-9A-Fa-f]{8}|x[0-9A-Fa-f]{2}|.)')
PLACEHOLDER = re.compile(r'%[1-9]')


def unescape(body):
    def one(match):
        code = match.group(1)
        if code[0] in "uUx":
            return chr(int(code[1:], 16))
        return {"n": "\n", "t": "\t", "0": "\0"}.get(code, code)
    return ESCAPE.sub(one, body)


def cpp_string(literals):
    return "".join(unescape(m[1:-1]) for m in re.findall(CPP_LITERAL, literals))


def normalize(text):
    return " ".join(text.split())


class PageTexts(html.parser.HTMLParser):
    """The texts of the elements marked with data-tr, and of the attributes they name. A marked
    element holds text only: the page replaces its whole text when the language changes."""

    VOID = {"input", "meta", "link", "img", "br", "source", "hr", "area", "wbr"}

    def __init__(self, found):
        super().__init__(convert_charrefs=True)
        self.found = found
        self.marked = None  # [tag, context, text, depth] of the marked element being read

    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        line = self.getpos()[0]
        if self.marked is not None:
            raise SystemExit(f"web/site/index.html:{line}: <{tag}> inside an element with data-tr")
        context = attrs.get("data-tr")
        if not context:
            return
        for name in (attrs.get("data-tr-attr") or "").split():
            if attrs.get(name):
                self.found.append((context, normalize(attrs[name]), line))
        if tag not in self.VOID:
            self.marked = [tag, context, ""]

    def handle_endtag(self, tag):
        if self.marked is not None and tag == self.marked[0]:
            text = normalize(self.marked[2])
            if text:
                self.found.append((self.marked[1], text, self.getpos()[0]))
            self.marked = None

    def handle_data(self, data):
        if self.marked is not None:
            self.marked[2] += data


def scan():
    """Every marked text as (context, source, where), in the order of the sources."""
    found = []
    for folder in CPP_DIRS:
        base = os.path.join(ROOT, folder)
        for dirpath, _, files in sorted(os.walk(base)):
            if SKIP_DIRS.intersection(os.path.relpath(dirpath, ROOT).split(os.sep)):
                continue
            for name in sorted(files):
                if not name.endswith((".cpp", ".h")):
                    continue
                path = os.path.join(dirpath, name)
                with open(path, encoding="utf-8") as f:
                    text = f.read()
                for m in CPP_CALL.finditer(text):
                    where = os.path.relpath(path, ROOT)
                    found.append((cpp_string(m.group(1)), cpp_string(m.group(2)), where))
    js_dir = os.path.join(ROOT, "web", "site", "js")
    if os.path.isdir(js_dir):
        for name in sorted(os.listdir(js_dir)):
            if not name.endswith(".js"):
                continue
            path = os.path.join(js_dir, name)
            with open(path, encoding="utf-8") as f:
                text = f.read()
            for m in JS_CALL.finditer(text):
                where = os.path.relpath(path, ROOT)
                found.append((unescape(m.group(1)[1:-1]), unescape(m.group(2)[1:-1]), where))
    page = os.path.join(ROOT, "web", "site", "index.html")
    if os.path.exists(page):
        texts = []
        with open(page, encoding="utf-8") as f:
            PageTexts(texts).feed(f.read())
        found += [(c, s, "web/site/index.html") for c, s, _ in texts]
    messages = {}
    for context, source, where in found:
        if not source.strip():
            continue
        messages.setdefault((context, source), where)
    return messages


def ts_path(language):
    return os.path.join(TS_DIR, f"brelox_{language}.ts")


def read_ts(language):
    """{(context, source): (translation, finished)} of one language's file."""
    path = ts_path(language)
    if not os.path.exists(path):
        return {}
    entries = {}
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name") or ""
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            translation = message.find("translation")
            text = translation.text if translation is not None and translation.text else ""
            finished = translation is not None and translation.get("type") not in (
                "unfinished", "vanished", "obsolete")
            entries[(name, source)] = (text, finished and bool(text))
    return entries


def xml_text(text):
    return (text.replace("&", "&amp;").replace("<", "&lt;").replace(">", "&gt;")
            .replace('"', "&quot;").replace("'", "&apos;"))


def write_ts(language, messages, entries):
    contexts = {}
    for (context, source), where in messages.items():
        contexts.setdefault(context, []).append((source, where))
    lines = ['<?xml version="1.0" encoding="utf-8"?>', "<!DOCTYPE TS>",
             f'<TS version="2.1" language="{LOCALES[language]}" sourcelanguage="es_ES">']
    for context in sorted(contexts):
        lines += ["<context>", f"    <name>{xml_text(context)}</name>"]
        for source, where in contexts[context]:
            text, finished = entries.get((context, source), ("", False))
            state = "" if finished else ' type="unfinished"'
            lines += ["    <message>",
                      f'        <location filename="../{where}"/>',
                      f"        <source>{xml_text(source)}</source>",
                      f"        <translation{state}>{xml_text(text)}</translation>",
                      "    </message>"]
        lines.append("</context>")
    lines.append("</TS>")
    tmp = ts_path(language) + ".tmp"
    with open(tmp, "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")
    os.replace(tmp, ts_path(language))


def problems(messages):
    found = []
    for language in LANGUAGES:
        entries = read_ts(language)
        for (context, source) in messages:
            text, finished = entries.get((context, source), ("", False))
            where = f"translations/brelox_{language}.ts: [{context}] {source!r}"
            if not finished:
                found.append(f"{where}: no translation")
            elif sorted(set(PLACEHOLDER.findall(text))) != sorted(set(PLACEHOLDER.findall(source))):
                found.append(f"{where}: the translation {text!r} changes the %-markers")
    return found


def catalog(out):
    messages = scan()
    lines = ["// Generated by scripts/translations.py from translations/*.ts; do not edit.",
             '#include "translation/catalog_data.h"', "", "namespace {"]
    tables = []
    for language in LANGUAGES:
        entries = read_ts(language)
        rows = [(c, s, entries[(c, s)][0]) for (c, s) in messages
                if entries.get((c, s), ("", False))[1]]
        name = f"k{language.capitalize()}"
        tables.append((language, name, len(rows)))
        lines.append(f"const CatalogEntry {name}[] = {{")
        for c, s, t in rows:
            lines.append(f"    {{{c_literal(c)}, {c_literal(s)}, {c_literal(t)}}},")
        lines.append("};")
    lines += ["}  // namespace", "",
              "const CatalogLanguage kCatalogLanguages[] = {"]
    lines += [f'    {{"{code}", {name}, {count}}},' for code, name, count in tables]
    lines += ["};", f"const int kCatalogLanguageCount = {len(tables)};", ""]
    tmp = out + ".tmp"
    with open(tmp, "w", encoding="utf-8") as f:
        f.write("\n".join(lines))
    os.replace(tmp, out)


def c_literal(text):
    body = text.replace("\\", "\\\\").replace('"', '\\"').replace("\n", "\\n")
    return f'"{body}"'


def main(argv):
    command = argv[1] if len(argv) > 1 else ""
    if command == "update":
        messages = scan()
        os.makedirs(TS_DIR, exist_ok=True)
        for language in LANGUAGES:
            write_ts(language, messages, read_ts(language))
        print(f"translations: {len(messages)} texts in {len(LANGUAGES)} languages")
        return 0
    if command in ("check", "check-warn"):
        found = problems(scan())
        if found and command == "check-warn":
            sys.stderr.write(f"translations: warning: {len(found)} texts lack a translation\n")
        elif found:
            sys.stderr.write("\n".join(found[:200]) + "\n")
            sys.stderr.write(f"translations: {len(found)} missing or broken; run "
                             "scripts/translations.py update and translate them\n")
            return 1
        if len(argv) > 2:
            with open(argv[2], "w", encoding="utf-8") as f:
                f.write("ok\n")
        return 0
    if command == "catalog" and len(argv) > 2:
        catalog(argv[2])
        return 0
    if command == "pending" and len(argv) > 3:
        language, out = argv[2], argv[3]
        entries = read_ts(language)
        pending = {}
        for (context, source), where in scan().items():
            if not entries.get((context, source), ("", False))[1]:
                pending.setdefault(context, {})[source] = ""
        with open(out, "w", encoding="utf-8") as f:
            json.dump(pending, f, ensure_ascii=False, indent=1)
        print(f"translations: {sum(len(v) for v in pending.values())} texts pending in {language}")
        return 0
    if command == "import" and len(argv) > 3:
        language, source_file = argv[2], argv[3]
        with open(source_file, encoding="utf-8") as f:
            given = json.load(f)
        messages = scan()
        entries = read_ts(language)
        taken = 0
        for context, texts in given.items():
            for source, text in texts.items():
                if text and (context, source) in messages:
                    entries[(context, source)] = (text, True)
                    taken += 1
        write_ts(language, messages, entries)
        print(f"translations: {taken} translations taken into {language}")
        return 0
    if command == "list":
        for (context, source), where in scan().items():
            print(f"{where}\t{context}\t{source!r}")
        return 0
    sys.stderr.write(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
