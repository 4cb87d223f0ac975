#!/bin/sh
# lanyu-script exits 0 on a script that ran to its end and 2, naming the line, on one
# it cannot use.
set -u
driver=$1
failures=0

expect() { # expected-code description script
    want=$1
    shift
    what=$1
    shift
    err=$(printf '%s' "$1" | "$driver" 2>&1 >/dev/null)
    got=$?
    if [ "$got" -ne "$want" ]; then
        echo "FAIL: $what: exit $got, expected $want ($err)"
        failures=$((failures + 1))
    fi
    if [ "$want" -eq 2 ] && ! printf '%s' "$err" | grep -q "line $2"; then
        echo "FAIL: $what: the error does not name line $2: $err"
        failures=$((failures + 1))
    fi
}

expect_line() { # description line script
    err=$(printf '%s' "$3" | "$driver" 2>&1 >/dev/null)
    got=$?
    if [ "$got" -ne 2 ] || ! printf '%s' "$err" | grep -q "line $2:"; then
        echo "FAIL: $1: exit $got, error '$err', expected exit 2 naming line $2"
        failures=$((failures + 1))
    fi
}

expect 0 "a script that ends" 'menu 关于(&A)
dump
'
expect 0 "refused events are no error" 'click 服用按钮
key 文字编辑框 F1
'
expect_line "an unknown command" 3 '# a comment

jump 文字编辑框
'
expect_line "a bad set path" 2 'dump
set hero.wings 2
'
expect_line "an unknown operation" 1 'call everything
'
if "$driver" /nonexistent/script 2>/dev/null; then
    echo "FAIL: a missing script file is not an error"
    failures=$((failures + 1))
fi
exit $failures
