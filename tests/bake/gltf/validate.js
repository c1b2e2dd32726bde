// Runs the Khronos validator over every .glb below a folder and fails on any error.
// Usage: node validate.js FOLDER

const fs = require('fs');
const path = require('path');
const validator = require('gltf-validator');

const ERROR = 0;

function modelsBelow(folder) {
    return fs.readdirSync(folder, { withFileTypes: true }).flatMap((entry) => {
        const file = path.join(folder, entry.name);
        return entry.isDirectory() ? modelsBelow(file) : file.endsWith('.glb') ? [file] : [];
    });
}

async function errorsIn(file) {
    try {
        const report = await validator.validateBytes(new Uint8Array(fs.readFileSync(file)), { maxIssues: 0 });
        return report.issues.messages
            .filter((issue) => issue.severity === ERROR)
            .map((issue) => `${issue.pointer ?? ''} ${issue.message}`);
    } catch (refusal) {
        return [String(refusal)];
    }
}

async function main(folder) {
    const models = modelsBelow(folder);
    if (models.length === 0)
        throw new Error(`no model below ${folder}`);

    for (const model of models) {
        const errors = await errorsIn(model);
        console.log([`${path.relative(folder, model)}: ${errors.length} errors`, ...errors.slice(0, 20)].join('\n  '));
        if (errors.length > 0)
            process.exitCode = 1;
    }
}

main(process.argv[2]);
