#!/usr/bin/env python3
"""Speaks the German mnemonic words into the spoken-character files of data/.

Every character line of data/Deu.txt with a word gives one file "<character>.wav" (UTF-8 file
name), spoken by espeak-ng's German voice syllable by syllable, so that the learner hears the
rhythm the word stands for. sox turns the speech into 8-bit unsigned mono at 11025 Hz and cuts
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


def speak(text, tmp):
    speech = tmp / "speech.wav"
    voice = subprocess.run(["espeak-ng", "-v", "de", "-q", "-x", text], check=True,
                           capture_output=True, text=True).stdout
    if "(en)" in voice:
        sys.exit(f"make_spoken: espeak-ng reads {text!r} as English: {voice.strip()}")
    subprocess.run(["espeak-ng", "-v", "de", "-s", "150", "-w", str(speech), text], check=True)
    raw = subprocess.run(
        ["sox", "-R", str(speech), "-D", "-t", "raw", "-r", str(RATE), "-c", "1", "-b", "8", "-e",
         "unsigned-integer", "-", "silence", "1", "0.02", "0.5%", "reverse", "silence", "1",
         "0.02", "0.5%", "fade", "q", "0.01", "reverse", "fade", "q", "0.005", "norm", "-3"],
        check=True, capture_output=True).stdout
    return raw


def main():
    data = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else (
        pathlib.Path(__file__).resolve().parent.parent / "data")
    lines = (data / "Deu.txt").read_bytes().decode("cp1252").split("\r\n")
    with tempfile.TemporaryDirectory() as tmp:
        for line in lines[1:]:
            if not line:
                break
            c, open_at = line[0], line.find("[", 1)
            if c in NO_FILE_NAME or open_at < 0:
                continue
            word = line[open_at + 1:line.index("]", open_at)]
            samples = speak(word.replace("-", " "), pathlib.Path(tmp))
            (data / (c + ".wav")).write_bytes(wav_bytes(samples))


if __name__ == "__main__":
    main()
