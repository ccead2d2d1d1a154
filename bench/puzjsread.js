// SPDX-License-Identifier: GPL-3.0-or-later
// Reading .puz files with puzjs (a .puz parser from npm), measured as kvadrel-bench read
// measures the program's reader: each file's bytes are in memory, REPEAT reads warm up,
// and the median time of REPEAT more reads is printed as "read:NAME ms VALUE". A file puzjs does
// not take is printed as "read:NAME failed".
//   node puzjsread.js NODE_MODULES REPEAT FILE...
'use strict';

const fs = require('fs');
const path = require('path');

const [modules, repeatText, ...files] = process.argv.slice(2);
const Puz = require(path.join(modules, 'puzjs'));
const repeat = Number(repeatText);
const out = (line) => process.stdout.write(line + '\n');
// puzjs logs each section it looks for; printing is not reading.
console.log = () => {};

for (const file of files) {
    const name = path.basename(file);
    const bytes = fs.readFileSync(file);
    try {
        for (let i = 0; i < repeat; ++i)
            Puz.decode(bytes);
    } catch (error) {
        out(`read:${name} failed ${String(error.message).split('\n')[0]}`);
        continue;
    }
    const times = [];
    for (let i = 0; i < repeat; ++i) {
        const start = process.hrtime.bigint();
        Puz.decode(bytes);
        times.push(Number(process.hrtime.bigint() - start) / 1e6);
    }
    times.sort((a, b) => a - b);
    out(`read:${name} ms ${times[Math.floor(times.length / 2)].toFixed(4)}`);
}
