#!/usr/bin/env python3
"""Speaks the mnemonic words into the spoken-character files of data/.

Every character line of data/Deu.txt with a word gives one file "<character>.wav" (UTF-8 file
name), spoken by espeak-ng's German voice syllable by syllable, so that the learner hears the
rhythm the word stands for. These shared files serve every language: a character that German
shares with another language (the Latin letters, ö, ü, the digits and signs) keeps the German
file, and characters that no other shipped language has (the Cyrillic letters, the Turkish ı,
ş, ğ and ç) are spoken from their own language's character file in that language's voice.
Where another language's character file gives a character a word of its own, that word is
spoken in that language's voice into the language's own folder, named after the stem of its
character file ("Eng/e.wav"), which the program looks in first. sox turns the speech into 8-bit unsigned mono at 11025 Hz and cuts
the silence at both ends; this script writes the canonical 44-byte RIFF WAVE header itself,
because sox's own header depends on its version and options. Without dither the files
come out the same at every run.

Characters that no file name can hold on every system the data directory may live on get no
file: "/" and "\" (path separators) and "?", ":", '"' and "*" (not allowed in Windows names).

Usage: tools/make_spoken.py [DATA_DIR]   (needs espeak-ng and sox)
"""

import pathlib
import struct
import subprocess
import sys
import tempfile

RATE = 11025  # [samples per second]
SILENCE = 128  # 8-bit unsigned zero line
NO_FILE_NAME = set('/\\?:"*')


def wav_bytes(samples):
    """A canonical 44-byte-header PCM WAV of 8-bit unsigned mono samples. An even count keeps the
    file free of the RIFF pad byte, so the data length and the file size agree exactly."""
    if len(samples) % 2:
        samples += bytes([SILENCE])
    header = b"RIFF" + struct.pack("<I", 36 + len(samples)) + b"WAVE"
    header += b"fmt " + struct.pack("<IHHIIHH", 16, 1, 1, RATE, RATE, 1, 8)
    header += b"data" + struct.pack("<I", len(samples))
    assert len(header) == 44
    return header + samples


# The character files and their voices; German first, so that it keeps the shared characters.
LANGUAGES = [("Deu.txt", "cp1252", "de"), ("Рус.txt", "cp1251", "ru"), ("Tür.txt", "cp1254", "tr"),
             ("Eng.txt", "cp1252", "en")]


def speak(text, voice_name, tmp):
    speech = tmp / "speech.wav"
    voice = subprocess.run(["espeak-ng", "-v", voice_name, "-q", "-x", text], check=True,
                           capture_output=True, text=True).stdout
    if "(" in voice:
        sys.exit(f"make_spoken: espeak-ng leaves {voice_name} for {text!r}: {voice.strip()}")
    subprocess.run(["espeak-ng", "-v", voice_name, "-s", "150", "-w", str(speech), text],
                   check=True)
    raw = subprocess.run(
        ["sox", "-R", str(speech), "-D", "-t", "raw", "-r", str(RATE), "-c", "1", "-b", "8", "-e",
         "unsigned-integer", "-", "silence", "1", "0.02", "0.5%", "reverse", "silence", "1",
         "0.02", "0.5%", "fade", "q", "0.01", "reverse", "fade", "q", "0.005", "norm", "-3"],
        check=True, capture_output=True).stdout
    return raw


def words(data, name, cp):
    """The characters of a character file with their mnemonic words, in file order."""
    result = {}
    for line in (data / name).read_bytes().decode(cp).split("\r\n")[1:]:
        if not line:
            break
        open_at = line.find("[", 1)
        if open_at >= 0:
            result[line[0]] = line[open_at + 1:line.index("]", open_at)]
    return result


def main():
    data = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else (
        pathlib.Path(__file__).resolve().parent.parent / "data")
    shared = {}  # character -> (voice, word) of its shared file
    with tempfile.TemporaryDirectory() as tmp:
        for name, cp, voice in LANGUAGES:
            own = data / pathlib.Path(name).stem
            for c, word in words(data, name, cp).items():
                if c in NO_FILE_NAME or shared.get(c) == (voice, word):
                    continue
                if c in shared:
                    # The shared file says another word or speaks in another voice.
                    own.mkdir(exist_ok=True)
                    target = own / (c + ".wav")
                else:
                    shared[c] = (voice, word)
                    target = data / (c + ".wav")
                # The sung syllables are written in capitals where they are long; the voice
                # reads the word, not the letters.
                samples = speak(word.replace("-", " ").lower(), voice, pathlib.Path(tmp))
                target.write_bytes(wav_bytes(samples))


if __name__ == "__main__":
    main()
