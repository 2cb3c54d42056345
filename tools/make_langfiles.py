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

# English words of our own in the same scheme: one syllable per element, a syllable with "o" is
# a dah. Digit names with an "o" stand at a dah, the others at a dit.
ENGLISH_WORDS = {
    "a": "A-bout", "b": "Boo-gie-wig-gle", "c": "Co-ca-Co-la", "d": "Dog-did-it",
    "e": "Egg", "f": "Fa-ther-Fo-ley", "g": "Go-Go-girl", "h": "Hi-hi-hi-hi",
    "i": "I-vy", "j": "Jim-bo-goes-home", "k": "Knock-at-door", "l": "Li-no-le-um",
    "m": "Mo-tor", "n": "No-ble", "o": "Oh-so-slow", "p": "Phi-lo-so-phy",
    "q": "Go-go-quiz-show", "r": "Ri-co-chet", "s": "Si-mi-lar", "t": "Tone",
    "u": "U-ni-form", "v": "Va-ni-lla-pod", "w": "We-won-gold", "x": "Fox-in-the-box",
    "y": "York-is-so-cold", "z": "Zoom-zoom-zig-zag",
    "1": "ti-One-Ton-Ton-Ton", "2": "ti-ti-Two-Ton-Ton", "3": "Three-ti-ti-Ton-Ton",
    "4": "ti-ti-ti-ti-Four", "5": "Five-ti-ti-ti-ti", "6": "Ton-six-ti-ti-ti",
    "7": "Ton-Ton-se-ven-ti", "8": "Ton-Ton-Ton-eight-ti", "9": "Ton-Ton-Ton-Ton-nine",
    "0": "Ton-Ton-Ton-Ton-Zero",
    ".": "Full-stop-full-stop-full-stop", ",": "Go-on-with-it-go-on",
    "?": "Is-it-so-or-is-it", "/": "Stroke-is-a-long-line", "=": "Dou-ble-bars-in-row",
    "-": "Join-ing-the-lit-tle-words", "(": "Round-in-to-more-text",
    ")": "Round-is-out-now-and-done", ":": "Co-lon-shows-a-list-here",
    '"': "He-quotes-it-in-words-here", "'": "A-post-on-top-of-it",
    "+": "The-post-is-gone-then", "§": "Off-we-go-we-go", "$": "I-will-be-gone-at-once",
    "\\": "Stop-a-bit-I-come-back-soon", "@": "Please-hold-it-a-bit",
    "*": "Sil-ly-me-I-will-re-send-it",
}

# The Russian sung mnemonics: one word or phrase a character, sung syllable by syllable; a long
# syllable (written in capitals) is a dah, a short one a dit. Letters and digits keep the
# traditional words; the signs have words of our own in the same manner.
RUSSIAN_WORDS = {
    "а": "ай-ДА", "б": "БА-ки-те-кут", "в": "ви-ДА-ЛА", "г": "ГА-ГА-рин", "д": "ДО-ми-ки",
    "е": "есть", "ж": "я-бук-ва-ЖЭ", "з": "ЗА-КА-ти-ки", "и": "и-ди", "й": "и-КРАТ-КО-Е",
    "к": "КАК-же-ТАК", "л": "лу-НА-ти-ки", "м": "МА-МА", "н": "НО-мер", "о": "О-КО-ЛО",
    "п": "пи-ЛА-ПО-ёт", "р": "ре-ША-ет", "с": "са-мо-лёт", "т": "ТАК", "у": "у-нес-ЛО",
    "ф": "фи-ли-МОН-чик", "х": "хи-ми-чи-те", "ц": "ЦА-пли-НА-ши", "ч": "ЧА-ША-ТО-нет",
    "ш": "ША-РО-ВА-РЫ", "щ": "ЩУ-КА-жи-ВА", "ъ": "ТВЁР-ДЫЙ-не-МЯГ-КИЙ", "ы": "Ы-не-НА-ДО",
    "ь": "ТО-мяг-кий-ЗНАК", "э": "э-ле-КТРО-ни-ки", "ю": "ю-ли-А-НА", "я": "я-МА-я-МА",
    "1": "и-ТОЛЬ-КО-ОД-НУ", "2": "я-на-ГОР-КУ-ШЛА", "3": "три-те-бе-МА-ЛО",
    "4": "че-тве-ри-те-КА", "5": "пя-ти-ле-ти-е", "6": "ПО-шес-ти-бе-ри",
    "7": "ДАЙ-ДАЙ-за-ку-рить", "8": "МО-ЛО-КО-ки-пит", "9": "НО-НА-НО-НА-ми",
    "0": "НОЛЬ-ТО-О-КО-ЛО",
    ".": "точ-КА-точ-КА-точ-КА", ",": "КРЮ-ЧОК-хво-стик-КРЮ-ЧОК", "?": "что-же-ТАК-ДОЛ-го-то",
    "/": "ДРОБЬ-на-ша-ВЫШ-ла", "=": "РАВ-но-мер-но-ТАК", "-": "ТИ-ре-ко-ро-тень-КОЕ",
    "(": "СКОБ-ку-ОТ-КРОЙ-же", ")": "СКОБ-ку-ЗА-КРОЙ-же-ТЫ", ":": "ДВО-Е-ТО-чи-е-вот",
    '"': "ка-ВЫЧ-ки-на-ДО-ли", "'": "а-ПО-СТРО-ФОМ-ВОТ-так",
    "+": "ко-НЕЦ-сло-ВАМ-тут", "§": "НА-чи-НА-ем-ВСЕ", "$": "свя-зи-на-ШЕЙ-ко-НЕЦ",
    "\\": "СТОЙ-по-до-жди-МЕ-ня-ТАМ", "@": "жди-МЕ-ня-чу-ток", "*": "о-шиб-ся-я-пов-то-рю-всё",
}

# Turkish words of our own in the German scheme ("ö" is no "o": its syllable is a dit).
TURKISH_WORDS = {
    "a": "A-tom", "b": "Bo-ğa-zi-çi", "c": "Co-ca-Co-la", "ç": "Çor-ba-sof-ra-da",
    "d": "Dol-ma-cı", "e": "El", "f": "Fe-ri-bot-ta", "g": "Gon-dol-cu",
    "ğ": "Yol-doğ-ru-oğ-lum", "h": "He-le-he-le", "ı": "I-lık", "i": "İl-ko-kul-da-dost",
    "j": "Je-ton-kon-sol", "k": "Kor-ku-yok", "l": "Li-mon-lu-çay", "m": "Mo-tor",
    "n": "No-ta", "o": "O-to-yol", "ö": "Koş-koş-koş-dön", "p": "Pi-yon-yol-da",
    "q": "Ko-ko-reç-çok", "r": "Ra-por-lu", "s": "Sa-la-ta", "ş": "Şa-to-kom-şu-su",
    "t": "Top", "u": "U-mut-bol", "ü": "Ü-züm-bol-bol", "v": "Vi-ze-si-yok",
    "w": "Wa-gon-yol", "x": "Ok-si-jen-bol", "y": "Yol-cu-bol-bol", "z": "Zor-zor-gel-di",
    "1": "Bir-ton-ton-ton-ton", "2": "İ-ki-ton-ton-ton", "3": "Üç-ti-ti-ton-ton",
    "4": "Dört-ti-ti-ti-ton", "5": "Beş-ti-ti-ti-ti", "6": "Ton-al-tı-ti-ti",
    "7": "Ton-ton-ye-di-ti", "8": "Ton-ton-ton-se-kiz", "9": "Ton-ton-ton-do-kuz",
    "0": "Ton-ton-ton-ton-ton",
    ".": "Bir-nok-ta-koy-bu-son", ",": "Bol-bol-vir-gül-koy-koy", "?": "Ni-çin-boş-yok-di-ye",
    "/": "Çok-bö-lü-yor-du", "=": "Ol-du-e-şit-son", "-": "Bol-ti-re-ler-i-koy",
    "(": "Ko-ca-yol-boş-tu", ")": "Son-ra-yol-boş-ki-yok", ":": "Ton-ton-nok-ta-i-ki",
    '"': "De-doğ-ru-de-son-ra", "'": "Bu-yol-çok-boş-on-da",
    "+": "Bu-son-de-yol-da", "§": "Koş-ve-koş-ve-koş", "$": "İş-bit-ti-yol-a-koş",
    "\\": "Dost-bi-raz-dur-son-ra-koş", "@": "Az-çok-bek-le-di", "*": "Ha-ta-ha-ta-yi-ne-yaz-ın",
}

LANGUAGES = [
    {
        "name": "English", "klid": "00000409", "cp": "cp1252",
        "rows": ["1234567890-=", "qwertyuiop", "asdfghjkl'", "zxcvbnm,./",
                 '?():"+' + IDLE_KEYS],
        "letters": "etaoinshrdlucmfwypgbvkjxqz", "own": "",
        "patterns": {**LATIN, **DIGITS, **SIGNS, **PROSIGNS},
        "words": ENGLISH_WORDS,
        "klekt": ["eish", "tmo", "anud", "rkwg", "fqly", "pxjb", "vcz"],
    },
    {
        "name": "Deutsch", "klid": "00000407", "cp": "cp1252",
        "rows": ["1234567890ß?", "qwertzuiopü+", "asdfghjklöä#", "yxcvbnm,.-",
                 '/=():"\'' + IDLE_KEYS],
        "letters": "etaniomsrdukwghlfbzpcvjxyq", "own": "äöü#",
        "patterns": {**LATIN, **GERMAN_OWN, **DIGITS, **SIGNS, **PROSIGNS},
        "words": GERMAN_WORDS,
        # The German lessons are the program's own lesson file and every language's fallback.
        "klekt": ["eish", "tmo#", "anud", "rkwg", "fqly", "pxjb", "vöcä", "züß"],
        "klekt_file": "gerKlekt.txt",
    },
    {
        # ъ is rare and often sent like ь; it keeps its key and pattern but no lesson.
        "name": "Русский", "klid": "00000419", "cp": "cp1251",
        "rows": ["1234567890-=", "йцукенгшщзхъ", "фывапролджэ/", "ячсмитьбю.,",
                 '?():"\'+' + IDLE_KEYS],
        "letters": "етаоинсрвлкмдпугзбйхжцщыьф", "own": "эчшюя",
        "patterns": {**RUSSIAN, **DIGITS, **SIGNS, **PROSIGNS},
        "words": RUSSIAN_WORDS, "long_syllables": "capitals",
        # The German groups in their Cyrillic sound images: ш for ch, щ for q, ь for x, й for
        # j, ж for v, ч for ö, ц for c, я for ä, ю for ü; э and ъ join the last group.
        "klekt": ["еисх", "тмош", "ануд", "рквг", "фщлы", "пьйб", "жчця", "зюэъ"],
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
        "words": TURKISH_WORDS,
        # ı (..) joins the dits; q, w and x have keys, so the sound images teach them too.
        "klekt": ["eısh", "tmo", "anud", "rkwg", "fqly", "pxjb", "vöcç", "züğşi"],
    },
]

# The Klangbilder lessons: characters of like sound image are learned together (only dits,
# only dahs, then mixed ones whose images mirror each other, dit for dah); each language has its
# letter lessons ("klekt" above), followed by the digits and signs that all share. The last line
# is no lesson, its length minus one counts the idle keys.
KLANGBILDER_SHARED = ["12345", "67890", ".,?", "/=-", '():"\'']
KLANGBILDER_LAST_LINE = "+" + IDLE_KEYS

MAX_KEYS = 60
MAX_ROW = 20
MAX_WORD = 30  # the reader keeps 30 characters; a word stays below, so none is cut


def fail(message):
    sys.exit("make_langfiles: " + message)


def merk_pattern(word, long_syllables="o"):
    """The Morse pattern a mnemonic word stands for: syllables are joined by hyphens, one per
    element. In the German scheme a syllable with an "o" is a dah; in the sung mnemonics
    ("capitals") a long syllable, written in capitals, is."""
    def dah(syllable):
        return syllable.isupper() if long_syllables == "capitals" else "o" in syllable.lower()
    return "".join("-" if dah(syllable) else "." for syllable in word.split("-"))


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
        if len(word) >= MAX_WORD or merk_pattern(word, lang.get("long_syllables", "o")) != patterns[c]:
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


def klekt_file(lang):
    return lang.get("klekt_file", lang["name"][:3] + "Klekt.txt")


def klekt_lines(lang):
    return lang["klekt"] + KLANGBILDER_SHARED + [KLANGBILDER_LAST_LINE]


def check_klangbilder(lang):
    name, lessons = klekt_file(lang), lang["klekt"] + KLANGBILDER_SHARED
    taught = "".join(lessons)
    if len(lessons) + 1 > 20 or any(not 1 <= len(l) <= 5 for l in lessons):
        fail(f"{name}: at most 19 lessons of one to five characters")
    # Every letter, digit and sign on the keyboard once; the prosigns are the idle keys.
    course = set("".join(lang["rows"])) - set(KLANGBILDER_LAST_LINE)
    if len(set(taught)) != len(taught) or set(taught) != course:
        fail(f"{name}: every letter, digit and sign of {lang['name']} once")


def check_text(name, lines, keys):
    allowed = set(keys) | set("ABCDEFGHIJKLMNOPQRSTUVWXYZ ")
    for line in lines:
        bad = set(line) - allowed
        if bad:
            fail(f"{name}: characters the keyboard cannot send: {sorted(bad)}")
    if lines[-1] == "" or lines.count("") < 2:
        fail(f"{name}: texts between empty lines and a last line after them")


# The QSO texts: one transmission each, as heard on the bands. "=" separates the parts, "+" ends
# a transmission, "$" (SK) a contact, "\" (BK) hands over briefly, "@" (AS) asks to wait and "*"
# (IRR) takes back a slip.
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
    ["§ cq cq de hb9fox hb9fox = cq de hb9fox pse k"],
    ["§ hb9fox de dj4kw dj4kw = ge om = ur rst 569 569 = qth nr münchen = op hans hans =",
     "rig ft 817 es 5 w qrp = ant ist endgespeister draht = hw cpy? + hb9fox de dj4kw k"],
    ["§ dj4kw de hb9fox = r fb hans = ur 5 w kmg fb hr = rst 559 = qth ist bern = name",
     "ist urs urs = wx bewölkt, 6 grad = qrv jeden sonntag = 73 + dj4kw de hb9fox $"],
    ["§ cq test cq test de pa3ewp pa3ewp test"],
    ["§ pa3ewp de df7ri = 599 14 = + k"],
    ["§ df7ri de pa3ewp = tu 599 27 = qrz? test de pa3ewp"],
    ["§ f5nqt de dl2mx = gd = ur rst 579 = qth ist freiburg = name ist jutta jutta =",
     "rig ist ic 7300 es 50 w = ant ist vertikal = wx sonnig, 22 grad = hw? + f5nqt de",
     "dl2mx kn"],
    ["§ dl2mx de f5nqt = merci jutta = ur rst 599 = qth strasbourg = op jean = dr qso",
     "= qsl ok via büro = 73 es 55 = + dl2mx de f5nqt $"],
    ["§ g4ytb de dc1sh = ga om = ur rst 339 339 = qrn \\ qrn = pse agn name es qth?",
     "+ g4ytb de dc1sh kn"],
    ["§ dc1sh de g4ytb = ok = name ist bob bob = qth ist york york = rst 449 = hr wx",
     "nebel, 4 grad = qrq? no, pse qrs = + dc1sh de g4ytb k"],
    ["§ sp9mqa de dl5wq = tnx fer qsl = ur sig 579 = qth ist dresden = name karl =",
     "hier ist es sehr kalt, -8 grad = sri qrm hr = + sp9mqa de dl5wq k"],
    ["§ dl5wq de sp9mqa = r r karl = ur 589 = qth krakau = name ist marek = rig k3 es",
     "yagi 3 ele = temp -11 grad, viel schnee = gl es 73 + dl5wq de sp9mqa $"],
    ["§ cq dx cq dx de oh2bhq oh2bhq k"],
    ["§ oh2bhq de dk8ez dk8ez = gm = rst 559 = op ulla = qth bremen = tnx + k"],
    ["§ dk8ez de oh2bhq = tnx ulla = ur rst 579 = qth helsinki = name ist pekka = wx",
     "klar, -2 grad = qsl via büro * qsl direkt = 73 + dk8ez de oh2bhq $"],
    ["§ w1aw de dl3tx = ge om = ur rst 569 = qth ist leipzig = name ist jens = rig ts",
     "590 es 100 w = ant ist gp = wx regen = qsb hr = hw? + w1aw de dl3tx k"],
    ["§ ve3oij de dm5jl = gm = fb sig 599 = qth stuttgart = name lena = 1. qso mit",
     "kanada hr = pse qsl direkt = + ve3oij de dm5jl kn"],
    ["§ dm5jl de ve3oij = r lena = ur rst 449 = qth toronto = op dave = wx schnee,",
     "-15 grad = qsl ok = cuagn = 73 + dm5jl de ve3oij $"],
    ["§ ja1xgu de df2yk = ga = ur rst 339 = qsb = name ist ole = qth hannover = pwr",
     "200 w = ant ist dipol 2 x 20 m = + ja1xgu de df2yk k"],
    ["§ df2yk de ja1xgu = arigato ole = ur 449 = qth tokio = op ken = wx warm, 28 grad",
     "= dr qso = best 73 + df2yk de ja1xgu $"],
    ["§ dl0hq de oz1ejp = gd = rst 589 = qth ist odense = name ist bo = rig ic 706 =",
     "qrl? @ telefon = ok, zurück = hw? + dl0hq de oz1ejp k"],
    ["§ oz1ejp de dl0hq = r bo = ur rst 599 = qth kassel = op gerd = hr ist fieldday",
     "/p im garten = wx sonnig, 25 grad = 73 + oz1ejp de dl0hq $"],
    ["§ i2wqm de dh6fg = buongiorno = ur rst 579 = qth ist nürnberg = name ist rolf =",
     "rig ft 991 = ant ist yagi = sri qrm \\ qrm = hw? + i2wqm de dh6fg kn"],
    ["§ dh6fg de i2wqm = ok rolf = ur rst 569 = qth mailand = name ist gino = wx",
     "heiß, 33 grad = tnx qso = qsy 7 mhz? = + dh6fg de i2wqm k"],
    ["§ ea4bzc de do1kpf = gm = ur rst 559 = qth ist bonn = name ist sven = rig",
     "ist selbstbau, 2 w = erster qso nach spanien = + ea4bzc de do1kpf k"],
    ["§ do1kpf de ea4bzc = gracias sven = fb qrp = ur rst 449 = qth madrid = op",
     "luis = wx klar, 30 grad = gl es 73 + do1kpf de ea4bzc $"],
    ["§ vk3dxj de dl1jq/m = ge = rst 339 = qth ist a 7 nr kassel = mobil mit 50 w",
     "= name ist ute = hw? + vk3dxj de dl1jq/m k"],
    ["§ dl1jq/m de vk3dxj = wow ute = ur rst 439 = qth melbourne = name ist greg",
     "= wx sommer, 35 grad = long path = tnx dx = 73 + dl1jq/m de vk3dxj $"],
    ["§ lx1qr de db4yz = ge = ur rst 599 = qth ist trier = name ist ines = hr wx",
     "wind, 12 grad = qsl via büro ok? = + lx1qr de db4yz k"],
    ["§ db4yz de lx1qr = r ines = ur rst 599 = qth ist esch = op marc = qsl ok =",
     "73 es gute nacht + db4yz de lx1qr $"],
]

# The prose texts: everyday subjects, together every letter, digit and sign of the German
# keyboard, "#" (the sign ch) included.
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
    ["Im Garten blühen jetzt die Rosen. Oma gießt sie jeden Abend mit der alten",
     "Kanne, und im Juni pflücken wir die ersten Erdbeeren."],
    ["Das Rezept ist einfach: 250 g Mehl, 3 Eier, 1/2 Liter Milch und eine Prise",
     "Salz. Alles verrühren, eine halbe Stunde ruhen lassen, dann backen."],
    ["In der Schule rechnet Paul an der Tafel: 7 + 8 = 15. Die Lehrerin nickt",
     "und fragt weiter: \"Und wie viel ist 6 mal 9?\""],
    ["Der Bus der Linie 40 fährt alle zwanzig Minuten. Wer ihn verpasst, geht",
     "zu Fuß über die Brücke oder nimmt das Fahrrad."],
    ["Beim Arzt war das Wartezimmer voll. Nach einer Stunde rief die Helferin:",
     "\"Frau Yilmaz, bitte in Zimmer 3.\" Die Grippe war zum Glück harmlos."],
    ["Die Bibliothek hat neue Zeiten: offen montags bis freitags von 9 bis",
     "18 Uhr, samstags bis 13 Uhr. Bücher leiht man dort kostenlos aus."],
    ["Auf dem Wochenmarkt gibt es Käse, Gemüse, Honig und frische Eier. Der",
     "Händler am Obststand ruft: \"Zwei Kilo Birnen für drei Euro\""],
    ["Am Wochenende wandern wir auf den Berg. Der Weg ist steil, aber oben",
     "belohnt uns eine Hütte mit Suppe, Kuchen und einem weiten Blick."],
    ["Unser Hund heißt Bruno. Er bellt, wenn der Briefträger kommt, und schläft",
     "am liebsten unter dem Küchentisch, wo es warm ist."],
    ["Im Winter lag so viel Schnee, dass die Schule ausfiel. Die Kinder bauten",
     "einen Schneemann mit Hut, Schal und einer Möhre als Nase."],
    ["Die Miete steigt zum 1. Januar um 4 Prozent. Frau Schulz hat deshalb",
     "beschlossen, in eine kleinere Wohnung am Stadtrand zu ziehen."],
    ["Das Fußballspiel endete 2:1. Nach der Pause schoss die Gastmannschaft das",
     "erste Tor, doch in den letzten zehn Minuten drehte sich alles."],
    ["Im Museum zeigt man alte Funkgeräte aus den Jahren 1920 bis 1960. Eine",
     "Morsetaste darf man sogar selbst ausprobieren."],
    ["Heute regnet es ohne Pause. Wer nicht hinaus muss, bleibt zu Hause, trinkt",
     "Tee und liest ein Buch, während die Tropfen an das Fenster klopfen."],
    ["Zum Geburtstag bekam Lea ein Fahrrad. Sie fuhr sofort los, einmal um den",
     "Block und zurück, und rief: \"Das ist das beste Geschenk\""],
    ["Der Elektriker kommt am Dienstag zwischen 8 und 10 Uhr. Er soll die",
     "Leitung in der Küche prüfen und zwei neue Steckdosen setzen."],
    ["Im Schwimmbad ist das Wasser 26 Grad warm. Jeden Mittwoch trainiert dort",
     "der Verein, und abends dürfen auch Gäste ihre Bahnen ziehen."],
    ["Im deutschen Morsealphabet gibt es für ch ein eigenes Zeichen: #. Man hört",
     "es als vier lange Töne, so wie in dem Wort Bu#."],
    ["Die Post hat den Brief nach 3 Tagen zugestellt. Auf dem Umschlag stand:",
     "\"Bitte nicht knicken - Fotos\". Er kam trotzdem zerknittert an."],
    ["Im Herbst fallen die Blätter, und die Tage werden kürzer. Wir sammeln",
     "Kastanien, trocknen Pilze und holen die warmen Jacken aus dem Keller."],
    ["Die Wettervorhersage meldet Sturm mit bis zu 90 km/h. Der Hafen bleibt",
     "geschlossen, und die Fischer ziehen ihre Boote an Land."],
    ["Im Kino läuft ein Film über eine Reise zum Nordpol. Die Karten kosten",
     "neun Euro, und Popcorn gibt es in drei Größen."],
    ["\"Wie geht's dir?\", fragte der Nachbar am Zaun. \"Danke, gut\", sagte Herr",
     "Quast. \"Nur der Rasen wächst schneller, als ich mähen kann.\""],
    ["Der Chor probt jeden Donnerstag im Gemeindehaus. Wer gern singt, ist",
     "willkommen, auch ohne Noten zu lesen. Die Proben dauern zwei Stunden."],
    ["Unser Computer war plötzlich langsam. Nach einem neuen Start und dem",
     "Löschen alter Dateien lief er wieder flott, zum Glück ohne Datenverlust."],
    ["Am See gibt es einen Verleih für Boote. Eine Stunde Tretboot kostet",
     "acht Euro, ein Kajak sechs. Schwimmwesten sind im Preis enthalten."],
    ["Die Handwerkerin erklärt: \"Zuerst schleifen, dann grundieren, zuletzt",
     "zweimal streichen.\" Nach drei Tagen glänzt die alte Tür wie neu."],
    ["Ein Taxi vom Bahnhof zum Flughafen kostet etwa 35 Euro. Mit der S-Bahn",
     "ist man in 25 Minuten dort, und das Ticket ist viel billiger."],
    ["Im Zoo wurde ein kleines Zebra geboren. Es steht schon sicher auf den",
     "Beinen und folgt seiner Mutter überall hin, sehr zur Freude der Besucher."],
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
    for lang in LANGUAGES:
        check_klangbilder(lang)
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
    for lang in LANGUAGES:
        write_lines(data / klekt_file(lang), klekt_lines(lang), lang["cp"])
    write_lines(data / "QSOK.txt", qso, "cp1252")
    write_lines(data / "Texte.txt", prose, "cp1252")


if __name__ == "__main__":
    main()
