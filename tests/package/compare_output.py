"""Compares lanyu-script's output with a recording's NAME.expected, as the recorded-script
tests do: line by line, where an expected line names only the keys it checks.

usage: compare_output.py EXPECTED ACTUAL    (exit 1 naming the first difference)"""

import json
import sys


def mismatch(expected, actual, path=""):
    """Where `actual` does not cover `expected`, as a path, or None."""
    if isinstance(expected, dict):
        if not isinstance(actual, dict):
            return "%s: expected an object, got %s" % (path, json.dumps(actual, ensure_ascii=False))
        for key, value in expected.items():
            if key not in actual:
                return "%s/%s: missing" % (path, key)
            where = mismatch(value, actual[key], path + "/" + key)
            if where:
                return where
        return None
    if isinstance(expected, list):
        if not isinstance(actual, list) or len(actual) != len(expected):
            return "%s: expected %d elements" % (path, len(expected))
        for i, (e, a) in enumerate(zip(expected, actual)):
            where = mismatch(e, a, "%s/%d" % (path, i))
            if where:
                return where
        return None
    if expected != actual:
        return "%s: expected %s, got %s" % (path, json.dumps(expected, ensure_ascii=False),
                                           json.dumps(actual, ensure_ascii=False))
    return None


def main():
    expected = [l for l in open(sys.argv[1], encoding="utf-8").read().splitlines() if l]
    actual = [l for l in open(sys.argv[2], encoding="utf-8").read().splitlines() if l]
    for i in range(max(len(expected), len(actual))):
        if i >= len(actual):
            sys.exit("missing output line %d: %s" % (i + 1, expected[i][:200]))
        if i >= len(expected):
            sys.exit("unexpected output line %d: %s" % (i + 1, actual[i][:200]))
        where = mismatch(json.loads(expected[i]), json.loads(actual[i]))
        if where:
            sys.exit("output line %d%s" % (i + 1, where[:400]))


if __name__ == "__main__":
    main()
