#!/usr/bin/env python3
"""Writes the shipped language, course and text files into data/.

The tables below are the one source of the key rows, the learning orders, the Morse patterns and
the German mnemonic words. Each file is written in its language's single-byte code page with CR LF
line ends, as the program reads them. Every rule the course relies on is checked before anything
is written, so a slip in a table stops the script instead of reaching a learner.

Usage: tools/make_langfiles.py [DATA_DIR]   (default: data/ beside tools/)
"""

import pathlib
import re
import sys

# International Morse: letters, digits and the signs of the course.
LATIN = {
    "a": ".-", "b": "-...", "c": "-.-.", "d": "-..", "e": ".", "f": "..-.", "g": "--.",
    "h": "....", "i": "..", "j": ".---", "k": "-.-", "l": ".-..", "m": "--", "n": "-.",
    "o": "---", "p": ".--.", "q": "--.-", "r": ".-.", "s": "...", "t": "-", "u": "..-",
    "v": "...-", "w": ".--", "x": "-..-", "y": "-.--", "z": "--..",
}
DIGITS = {
    "1": ".----", "2": "..---", "3": "...--", "4": "....-", "5": ".....",
    "6": "-....", "7": "--...", "8": "---..", "9": "----.", "0": "-----",
}
SIGNS = {
    ".": ".-.-.-", ",": "--..--", "?": "..--..", "/": "-..-.", "=": "-...-", "-": "-....-",
    "(": "-.--.", ")": "-.--.-", ":": "---...", '"': ".-..-.", "'": ".----.",
}
# The end sign of a writing run (AR) and the prosigns as the program stores them: "§" KA,
# "$" SK, "\" BK, "@" AS, "*" IRR.
PROSIGNS = {"+": ".-.-.", "§": "-.-.-", "$": "...-.-", "\\": "-...-.-", "@": ".-...",
            "*": "........"}

# The signs of every learning order, from "."; the reader appends the apostrophe itself, which
# makes the eleventh sign (three sign lessons of three, three and five).
ORDER_SIGNS = '.,?/=-():"'
ORDER_DIGITS = "1234567890"

# The five keys at the end of every keyboard, free whenever the program is idle.
IDLE_KEYS = "§$\\@*"

# German: "#" is the sign ch. ß is on the keyboard and in the character file, but the course's
# extra letter lesson holds exactly four letters, which are ä, ö, ü and ch.
GERMAN_OWN = {"ä": ".-.-", "ö": "---.", "ü": "..--", "#": "----", "ß": "...--.."}

# Russian Morse, by the Cyrillic letter.
RUSSIAN = {
    "а": ".-", "б": "-...", "в": ".--", "г": "--.", "д": "-..", "е": ".", "ж": "...-",
    "з": "--..", "и": "..", "й": ".---", "к": "-.-", "л": ".-..", "м": "--", "н": "-.",
    "о": "---", "п": ".--.", "р": ".-.", "с": "...", "т": "-", "у": "..-", "ф": "..-.",
    "х": "....", "ц": "-.-.", "ч": "---.", "ш": "----", "щ": "--.-", "ъ": "--.--",
    "ы": "-.--", "ь": "-..-", "э": "..-..", "ю": "..--", "я": ".-.-",
}

# Turkish: the dotted i has its own pattern, the dotless ı takes the international "..".
TURKISH_OWN = {"ç": "-.-..", "ğ": "--.-.", "ı": "..", "i": ".-..-", "ö": "---.", "ş": ".--..",
               "ü": "..--"}

# The German mnemonic words. Scheme: syllables are separated by hyphens, one syllable per
# element; a syllable with the letter "o" is a dah, every other syllable a dit. A word begins
# with its character where German allows it; digits say their name at one of their dits and fill
# the rest with "ti" (dit) and "Ton" (dah).
GERMAN_WORDS = {
    "a": "Ach-so", "b": "Bo-na-par-te", "c": "Co-ca-Co-la", "d": "Dol-met-scher",
    "e": "Eis", "f": "Fuß-ball-tor-wart", "g": "Gold-kro-ne", "h": "Hal-le-lu-ja",
    "i": "I-gel", "j": "Ja-wohl-so-fort", "k": "Kopf-an-Kopf", "l": "Li-mo-na-de",
    "m": "Mo-tor", "n": "No-te", "o": "Ost-nord-ost", "p": "Phi-lo-so-phie",
    "q": "Quo-vo-dis-ko", "r": "Re-kor-de", "s": "Sa-la-mi", "t": "Tor",
    "u": "U-ni-form", "v": "Ven-ti-la-tor", "w": "Wie-so-oft", "x": "Xo-la-ri-on",
    "y": "Yo-ga-mo-tor", "z": "Zo-ro-as-ter",
    "ä": "Ä-so-ä-so", "ö": "Bohr-loch-roh-öl", "ü": "Ü-ber-Bord-los",
    "#": "Koch-topf-voll-Kohl", "ß": "Es-zett-ist-so-groß-ge-nug",
    "1": "Eins-Ton-Ton-Ton-Ton", "2": "Zwei-ti-Ton-Ton-Ton", "3": "Drei-ti-ti-Ton-Ton",
    "4": "Vier-ti-ti-ti-Ton", "5": "Fünf-ti-ti-ti-ti", "6": "Ton-sechs-ti-ti-ti",
    "7": "Ton-Ton-sie-ben-ti", "8": "Ton-Ton-Ton-acht-ti", "9": "Ton-Ton-Ton-Ton-neun",
    "0": "Ton-Ton-Ton-Ton-Ton",
    ".": "Punkt-so-Punkt-so-Punkt-so", ",": "Kom-mo-de-mit-Holz-knopf",
    "?": "Fra-ge-so-oft-ge-stellt", "/": "Vor-schräg-strich-vor-bei",
    "=": "Dop-pel-ter-Strich-vor", "-": "Oh-ne-Bin-de-strich-Wort",
    "(": "Bo-gen-vor-Tor-auf", ")": "Bo-gen-vor-Tor-zu-so", ":": "Oh-Gott-so-viel-Punk-te",
    '"': "Sie-so-sa-gen-so-was", "'": "A-po-stroph-so-toll-hier",
    "+": "Die-Post-ist-fort-jetzt", "§": "Los-geht-los-geht-los",
    "$": "Ich-ge-he-schon-bald-fort", "\\": "Stopp-hier-un-ter-bro-chen-so",
    "@": "Be-son-nen-war-ten", "*": "Irr-tum-al-les-wie-der-neu-ja",
}

LANGUAGES = [
    {
        "name": "English", "klid": "00000409", "cp": "cp1252",
        "rows": ["1234567890-=", "qwertyuiop", "asdfghjkl'", "zxcvbnm,./",
                 '?():"+' + IDLE_KEYS],
        "letters": "etaoinshrdlucmfwypgbvkjxqz", "own": "",
        "patterns": {**LATIN, **DIGITS, **SIGNS, **PROSIGNS},
    },
    {
        "name": "Deutsch", "klid": "00000407", "cp": "cp1252",
        "rows": ["1234567890ß?", "qwertzuiopü+", "asdfghjklöä#", "yxcvbnm,.-",
                 '/=():"\'' + IDLE_KEYS],
        "letters": "etaniomsrdukwghlfbzpcvjxyq", "own": "äöü#",
        "patterns": {**LATIN, **GERMAN_OWN, **DIGITS, **SIGNS, **PROSIGNS},
        "words": GERMAN_WORDS,
    },
    {
        # ъ is rare and often sent like ь; it keeps its key and pattern but no lesson.
        "name": "Русский", "klid": "00000419", "cp": "cp1251",
        "rows": ["1234567890-=", "йцукенгшщзхъ", "фывапролджэ/", "ячсмитьбю.,",
                 '?():"\'+' + IDLE_KEYS],
        "letters": "етаоинсрвлкмдпугзбйхжцщыьф", "own": "эчшюя",
        "patterns": {**RUSSIAN, **DIGITS, **SIGNS, **PROSIGNS},
    },
    {
        # Turkish writes no q, w and x: the keys are there, the lessons teach the 29 letters of
        # the Turkish alphabet.
        "name": "Türkçe", "klid": "0000041F", "cp": "cp1254",
        "rows": ["1234567890-=", "qwertyuıopğü", "asdfghjklşi,", "zxcvbnmöç.:",
                 '?/()"\'+' + IDLE_KEYS],
        "letters": "etaniosrdukmlyhgzbcpfvj", "own": "ıöüçşğ",
        "patterns": {**{k: v for k, v in LATIN.items() if k != "i"}, **TURKISH_OWN,
                     **DIGITS, **SIGNS, **PROSIGNS},
    },
]

# The Klangbilder lessons: characters whose sound images mirror each other (dit for dah) are
# learned together; the last line is no lesson, its length minus one counts the idle keys.
KLANGBILDER_LESSONS = ["eish", "tmo#", "anud", "rkwg", "fqly", "pxjb", "vöcä", "züß",
                       "12345", "67890", ".,?", "/=-", '():"\'']
KLANGBILDER_LAST_LINE = "+" + IDLE_KEYS

MAX_KEYS = 60
MAX_ROW = 20
MAX_WORD = 30  # the reader keeps 30 characters; a word stays below, so none is cut


def fail(message):
    sys.exit("make_langfiles: " + message)


def merk_pattern(word):
    """The Morse pattern a mnemonic word stands for under the syllable scheme."""
    return "".join("-" if "o" in syllable.lower() else "." for syllable in word.split("-"))


def learning_order(lang):
    return lang["letters"] + lang["own"] + ORDER_DIGITS + ORDER_SIGNS


def check_language(lang):
    name, rows, patterns = lang["name"], lang["rows"], lang["patterns"]
    keys = "".join(rows)
    if len(rows) != 5 or any(len(r) > MAX_ROW for r in rows):
        fail(f"{name}: five rows of at most {MAX_ROW} keys are needed")
    if len(keys) > MAX_KEYS or len(set(keys)) != len(keys):
        fail(f"{name}: at most {MAX_KEYS} keys, each once")
    if not keys.endswith(IDLE_KEYS) or "+" not in keys:
        fail(f"{name}: the keyboard must end in the idle keys and hold the end sign +")
    missing = [k for k in keys if k not in patterns]
    if missing:
        fail(f"{name}: keys without pattern: {missing}")
    order = learning_order(lang) + "'"
    if len(set(order)) != len(order) or any(c not in keys for c in order):
        fail(f"{name}: the learning order must hold each of its characters once, all on keys")
    if len(lang["letters"] + lang["own"]) < 26 or order.index("1") > order.index("."):
        fail(f"{name}: letters, then digits from 1, then signs from .")
    words = lang.get("words", {})
    for c, word in words.items():
        if len(word) >= MAX_WORD or merk_pattern(word) != patterns[c]:
            fail(f"{name}: the word {word!r} does not follow the scheme for {c!r}")
    if words and set(words) != set(patterns):
        fail(f"{name}: every character needs a mnemonic word")


def write_lines(path, lines, cp):
    path.write_bytes("".join(line + "\r\n" for line in lines).encode(cp))


def char_file_lines(lang):
    lines = [learning_order(lang)]
    words = lang.get("words", {})
    keys = "".join(lang["rows"])
    # Letters, the language's own letters, digits, signs, prosigns: the order of the tables.
    for c in (c for c in lang["patterns"] if c in keys):
        line = c + lang["patterns"][c]
        if c in words:
            line += "[" + words[c] + "]"
        lines.append(line)
    return lines


def check_klangbilder(german):
    taught = "".join(KLANGBILDER_LESSONS)
    if len(KLANGBILDER_LESSONS) + 1 > 20 or any(not 1 <= len(l) <= 5 for l in KLANGBILDER_LESSONS):
        fail("gerKlekt.txt: at most 19 lessons of one to five characters")
    if len(set(taught)) != len(taught) or set(taught) != set(learning_order(german) + "'ß"):
        fail("gerKlekt.txt: every course character of Deutsch once, ß included")


def check_text(name, lines, keys):
    allowed = set(keys) | set("ABCDEFGHIJKLMNOPQRSTUVWXYZ ")
    for line in lines:
        bad = set(line) - allowed
        if bad:
            fail(f"{name}: characters the keyboard cannot send: {sorted(bad)}")
    if lines[-1] == "" or lines.count("") < 2:
        fail(f"{name}: texts between empty lines and a last line after them")


QSO_TEXTS = [
    ["§ cq cq cq de dk0vlu dk0vlu dk0vlu pse k"],
    ["§ dk0vlu de dl9abc dl9abc = gm lieber om es tnx fer anruf = ur rst 579 579 =",
     "qth ist hamburg hamburg = name ist peter peter = hw? + dk0vlu de dl9abc k"],
    ["§ dl9abc de dk0vlu = r r tnx fer bericht peter = ur rst 599 = qth ist köln = name",
     "ist anna anna = rig ist 100 w es ant ist dipol = wx hier sonnig, 18 grad = hw?",
     "+ dl9abc de dk0vlu k"],
    ["§ dk0vlu de dl9abc = r r fb anna = qrl? @ ich hole kaffee = gut, bin zurück =",
     "tnx fer qso es 73 = hpe cuagn = + dk0vlu de dl9abc $"],
    ["§ do2xyz de dk0vlu = ur rst 449 449 = qsb \\ qsb = ur rst 449 = name ist anna =",
     "pse qsl via büro = 73 es gl + do2xyz de dk0vlu $"],
    ["§ dk0vlu de oe3zzq = tnx fer ruf = ur rst 589 = qth ist wien = wx regen, 9 grad =",
     "qth ist linz * qth ist wien = hw? + dk0vlu de oe3zzq k"],
]

PROSE_TEXTS = [
    ["Am Morgen lag Nebel über dem Fluss. Die Fähre fuhr trotzdem pünktlich um",
     "sieben Uhr ab, und der Fährmann grüßte jeden Fahrgast mit Namen."],
    ["Wer Morsezeichen lernt, sollte nicht zählen, sondern hören. Jedes Zeichen",
     "hat einen eigenen Klang, so wie jedes Wort einen eigenen Rhythmus hat."],
    ["Die Bäckerei an der Ecke öffnet schon um fünf Uhr. Dann riecht die ganze",
     "Straße nach frischem Brot (und ein wenig nach Zimt)."],
    ["\"Kommst du heute Abend mit?\", fragte Jana. Max nickte: \"Gern, aber erst",
     "nach dem Training - vor acht Uhr schaffe ich es nicht.\""],
    ["Der Zug nach Köln hatte 12 Minuten Verspätung. Im Abteil las eine Frau",
     "Zeitung, zwei Kinder spielten Karten, und draußen zogen Felder vorbei."],
    ["Ein Funkamateur braucht nicht viel: eine Antenne, ein Gerät, etwas Geduld",
     "und ein gutes Ohr. Der Rest kommt mit der Zeit, Tag für Tag."],
]


def text_file_lines(heading, texts):
    lines = [heading, ""]
    for text in texts:
        lines += text + [""]
    return lines + ["Ende der Datei"]


def main():
    data = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else (
        pathlib.Path(__file__).resolve().parent.parent / "data")
    data.mkdir(parents=True, exist_ok=True)
    for lang in LANGUAGES:
        check_language(lang)
    german = LANGUAGES[1]
    check_klangbilder(german)
    german_keys = "".join(german["rows"])
    qso = text_file_lines("QSO-Texte", QSO_TEXTS)
    prose = text_file_lines("Kurze Texte", PROSE_TEXTS)
    check_text("QSOK.txt", qso, german_keys)
    check_text("Texte.txt", prose, german_keys)

    # One language a line, each name in its own code page.
    keyb = b"".join((l["name"] + "[" + l["klid"] + "]\r\n").encode(l["cp"]) for l in LANGUAGES)
    (data / "KeyB.txt").write_bytes(keyb)
    for lang in LANGUAGES:
        stem = lang["name"][:3]
        write_lines(data / (stem + "kb.txt"), lang["rows"], lang["cp"])
        write_lines(data / (stem + ".txt"), char_file_lines(lang), lang["cp"])
    write_lines(data / "gerKlekt.txt", KLANGBILDER_LESSONS + [KLANGBILDER_LAST_LINE], "cp1252")
    write_lines(data / "QSOK.txt", qso, "cp1252")
    write_lines(data / "Texte.txt", prose, "cp1252")


if __name__ == "__main__":
    main()
