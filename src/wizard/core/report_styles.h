#pragma once
// The report's own copies of the external style sheet and the XSL style sheet, beside the report (its base path with
// ".css" or ".xsl"). A missing or uncopyable file is reported and the report uses its built-in style.
class BatchWizardJobClass;

// Copies the external style sheet (the target list's, else the options') for the HTML report.
void copyReportStyleSheet(BatchWizardJobClass &job);
// Copies the options' XSL style sheet for the XML report.
void copyReportXslSheet(BatchWizardJobClass &job);
