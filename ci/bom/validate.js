// ci/bom/validate.js BOM: validates the bill of materials BOM as CycloneDX
// 1.6 JSON with CycloneDX's own library: against the format's strict JSON
// Schema, and every licence in it as an SPDX expression. Exits with 1, saying
// what is wrong, when it is not. The library comes from npm's registry
// (ci/bom/install), found through NODE_PATH.
'use strict';
const fs = require('fs');
const CDX = require('@cyclonedx/cyclonedx-library');

const path = process.argv[2];
if (!path) {
  console.error('usage: node ci/bom/validate.js BOM');
  process.exit(2);
}
const text = fs.readFileSync(path, 'utf8');

// Every licence expression, wherever it stands.
function expressions(node, found) {
  if (Array.isArray(node)) {
    node.forEach((item) => expressions(item, found));
  } else if (node && typeof node === 'object') {
    for (const [key, value] of Object.entries(node)) {
      if (key === 'expression' && typeof value === 'string') {
        found.push(value);
      } else {
        expressions(value, found);
      }
    }
  }
  return found;
}

// The format's version 1.6, as the library names it.
const validator = new CDX.Validation.JsonStrictValidator('1.6');
validator.validate(text).then((errors) => {
  if (errors !== null) {
    console.error(`${path} is not valid CycloneDX 1.6 JSON: ${JSON.stringify(errors, null, 1)}`);
    process.exit(1);
  }
  const licences = expressions(JSON.parse(text), []);
  const wrong = licences.filter((licence) => !CDX.SPDX.isValidSpdxLicenseExpression(licence));
  if (wrong.length > 0) {
    console.error(`${path} has licences that are no SPDX expressions: ${[...new Set(wrong)].join('; ')}`);
    process.exit(1);
  }
  console.log(`${path}: valid CycloneDX 1.6, ${licences.length} licences, each an SPDX expression`);
}, (error) => {
  console.error(`${path} could not be validated: ${error}`);
  process.exit(1);
});
