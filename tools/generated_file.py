"""The command line shared by the table generators: write the generated file, or with --check compare it."""
import argparse
import sys


def run(output, make_text, script):
    """Writes make_text() to output; with --check, exits 1 (naming script) when output differs from it."""
    parser = argparse.ArgumentParser()
    parser.add_argument("--check", action="store_true", help="compare with the existing output instead of writing")
    args = parser.parse_args()
    text = make_text()
    if args.check:
        current = output.read_text(encoding="utf-8") if output.exists() else ""
        if current != text:
            print(f"{output} is out of date; run {script}", file=sys.stderr)
            return 1
        return 0
    output.write_text(text, encoding="utf-8")
    return 0
