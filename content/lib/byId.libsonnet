// A list of records as a map of the master data.
function(records) { [std.toString(record.id)]: record for record in records }
